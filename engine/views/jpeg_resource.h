#pragma once
// JPEG pictures built into the program as Qt resources below ":/jpeg/" (the wizards' side
// pictures).

#include <memory>
#include <string>

namespace vistrel {

class TJPEGImage;

// Loads the resource ":/jpeg/<Name>" into JPEG, creating the picture when JPEG is null and
// reloading the same object otherwise. A missing resource raises EResNotFound, data that is
// no JPEG picture EInvalidGraphic; either way JPEG keeps what it held.
void LoadJPEGResource(const std::string& Name, std::unique_ptr<TJPEGImage>& JPEG);

} // namespace vistrel

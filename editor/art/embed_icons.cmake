# Writes OUTPUT, a C++ source with the icons below ROOT (ICONS, their theme paths) as byte
# arrays and DesktopIcons() over them (editor/desktop_icons.h).
#     cmake -DROOT=... -DICONS="16x16/apps/vistrel.png;..." -DOUTPUT=... -P embed_icons.cmake
set(arrays "")
set(entries "")
set(index 0)
foreach(icon IN LISTS ICONS)
    file(READ "${ROOT}/${icon}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "constexpr unsigned char Icon${index}[] = {\n    ${bytes}\n};\n")
    string(APPEND entries "    {\"${icon}\", Bytes(Icon${index})},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by editor/art/embed_icons.cmake from editor/art/icons/hicolor.
#include \"editor/desktop_icons.h\"

namespace vistrel {

namespace {

${arrays}
template <size_t N> std::string_view Bytes(const unsigned char (&icon)[N]) {
    return {reinterpret_cast<const char*>(icon), N};
}

const ThemeIcon Icons[] = {
${entries}};

} // namespace

std::span<const ThemeIcon> DesktopIcons() {
    return Icons;
}

} // namespace vistrel
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

#pragma once
// CentreOnScreen lives with the other window places.

#include <QWidget>

#include "engine/views/window_place.h"

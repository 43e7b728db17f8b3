#pragma once
// The former name of the 16:9 letterbox, kept so the scenes that still use it build; new code
// uses CameraForceAspectRatio, the one class that shapes the camera's picture.
#include "diagnostics/CameraForceAspectRatio.h"

namespace kivalor {

using LetterboxCamera = CameraForceAspectRatio;

}  // namespace kivalor

// The module's three pictures, drawn from shapes.
#pragma once

#include "tools/make_resources/canvas.h"

// 128 x 147: the logo of the maker of the generator tool chain, a quill that makes a "Q", with
// the maker's name below.
IndexedPicture drawMakerLogo();
// 128 x 189: the ultrasonic level transmitter (housing with display, hex nut and thread, horn,
// sound waves) with "INFO" in red letters across it.
IndexedPicture drawDevicePicture();
// 16 x 16 on a transparent ground: the transmitter in small.
IndexedPicture drawDeviceIcon();

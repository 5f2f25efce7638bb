#pragma once
// LoadFirmLogo: the firm's logo "Logo.bmp" beside the program, as every document print and the
// logo dialog show it; the built-in default logo (a blue euro sign) stands in for a missing or
// unreadable file, silently.
#include <QImage>

QImage DefaultFirmLogo();
QImage LoadFirmLogo();

#pragma once
#include <QImage>

// The picture as it shows on white paper: formats without transparency (bitmap, JPEG) store
// its transparent parts as white.
QImage OnWhite(const QImage& picture);

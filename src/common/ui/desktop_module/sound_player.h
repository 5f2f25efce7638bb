#pragma once
// The reminder sound, through Qt Multimedia.
#include <QString>

void PlaySoundFile(const QString& file);
void StopSound();

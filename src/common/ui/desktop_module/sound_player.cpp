#include "common/ui/desktop_module/sound_player.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {
// The player belongs to the application, so it goes before the audio system does.
QPointer<QMediaPlayer> player;
}  // namespace

void PlaySoundFile(const QString& file) {
  if (!player) {
    player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
  }
  player->setSource(QUrl::fromLocalFile(file));
  if (QFileInfo(file).isFile()) player->play();
}

void StopSound() {
  if (player && !player->source().isEmpty()) player->stop();
}

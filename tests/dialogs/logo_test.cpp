// The firm's logo dialog and "Logo.bmp".
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "common/ui/dialogs/frm_logo.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/widgets.h"
#include "dialog_test.h"
#include "support/files.h"

namespace {

// A picture as it shows on white paper.
QImage Rgb(const QImage& image) {
  // Drawing on white into a format without alpha makes pictures of different formats comparable: a
  // transparent pixel and a white one come out the same.
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  // The painter is a temporary, so it is gone at the end of this statement, before the image it
  // draws on is returned.
  QPainter(&flat).drawImage(0, 0, image);
  return flat;
}

QImage DefaultLogo() { return Rgb(QImage(":/pictures/logo_predefinito.png")); }

QImage Filled(int width, int height, Qt::GlobalColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// Each test acts on the window through run and then looks at the picture it held, at the stored
// file, or at both.
class LogoTest : public DialogTest {
 protected:
  QString logoFile() const { return folder.file("Logo.bmp"); }
  // Opens the dialog, runs `act` on it and returns the picture it held at the end.
  QImage run(std::function<void(TfrmLogo&)> act) {
    QImage shown;
    WhileShown<TfrmLogo>(desktop, [&](TfrmLogo& w) {
      act(w);
      // Taken after the action, also when that has closed the window: the dialog object is still
      // there inside the callback.
      shown = Rgb(w.picture());
    });
    OpenLogo(nullptr);
    return shown;
  }
  // The saved file must be a Windows bitmap that reads back as `expected`.
  void expectBitmap(const QImage& expected) {
    // Checks the signature and then decodes strictly as BMP, so a JPEG or PNG stored under this
    // name would fail.
    const QByteArray bytes = ReadFileBytes(logoFile());
    EXPECT_EQ(bytes.left(2), "BM");
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(bytes, "BMP"));
    EXPECT_EQ(Rgb(saved), Rgb(expected));
  }
};

TEST_F(LogoTest, WithoutAFileItOpensOnTheDefaultAndApplyStoresIt) {
  // If the resource could not be loaded, two null images would compare equal and the checks below
  // would pass without testing anything.
  ASSERT_FALSE(DefaultLogo().isNull());
  const QImage shown = run([](TfrmLogo& w) {
    EXPECT_EQ(Rgb(w.picture()), DefaultLogo());
    EXPECT_FALSE(w.imgLogo->pixmap().isNull());
    Press(&w, "btnApplica");
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(shown, DefaultLogo());
  expectBitmap(DefaultLogo());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(LogoTest, AChosenJpegIsStoredAsABitmap) {
  const QString jpeg = folder.file("logo.jpg");
  ASSERT_TRUE(Filled(40, 20, Qt::blue).save(jpeg, "JPG"));
  // Queues the path that the fake desktop hands to the next file choice.
  desktop.chosenFiles = {jpeg};
  run([](TfrmLogo& w) {
    Press(&w, "btnSfoglia");
    EXPECT_EQ(w.picture().size(), QSize(40, 20));
    Press(&w, "btnApplica");
  });
  // Compared with the JPEG read back, not with the blue image: JPEG compression loses detail, so
  // the colours may differ slightly from those drawn.
  expectBitmap(QImage(jpeg));
}

TEST_F(LogoTest, OpensOnTheStoredLogo) {
  ASSERT_TRUE(Filled(8, 6, Qt::red).save(logoFile(), "BMP"));
  EXPECT_EQ(run([](TfrmLogo&) {}), Filled(8, 6, Qt::red));
}

// The red logo is stored first so that the two outcomes can be told apart: a cancelled choice
// keeps it, an unreadable file gives the default in its place.
TEST_F(LogoTest, BrowseCancelledOrUnreadable) {
  ASSERT_TRUE(Filled(8, 6, Qt::red).save(logoFile(), "BMP"));
  // Cancelled: nothing changes.
  EXPECT_EQ(run([](TfrmLogo& w) { Press(&w, "btnSfoglia"); }), Filled(8, 6, Qt::red));
  // Not a picture: the default logo.
  const QString text = folder.file("note.jpg");
  ASSERT_TRUE(WriteFileBytes(text, "not a picture"));
  desktop.chosenFiles = {text};
  EXPECT_EQ(run([](TfrmLogo& w) { Press(&w, "btnSfoglia"); }), DefaultLogo());
}

TEST_F(LogoTest, ClearStoresABlankTwoByTwoAndTheEuroPictureRestoresTheDefault) {
  run([](TfrmLogo& w) {
    // A mouse click, since Press finds only QPushButton children.
    QTest::mouseClick(w.btnCancLogo, Qt::LeftButton);
    Press(&w, "btnApplica");
  });
  expectBitmap(Filled(2, 2, Qt::white));

  // The second opening reads the file just stored, so the blank has to survive the round trip
  // before the click brings the default back.
  const QImage restored = run([](TfrmLogo& w) {
    EXPECT_EQ(Rgb(w.picture()), Filled(2, 2, Qt::white));
    QTest::mouseClick(w.imgEuro, Qt::LeftButton);
  });
  EXPECT_EQ(restored, DefaultLogo());
}

TEST_F(LogoTest, CancelLeavesTheFileUntouched) {
  ASSERT_TRUE(Filled(8, 6, Qt::red).save(logoFile(), "BMP"));
  const QByteArray before = ReadFileBytes(logoFile());
  run([](TfrmLogo& w) {
    QTest::mouseClick(w.btnCancLogo, Qt::LeftButton);
    Press(&w, "btnAnnulla");
    EXPECT_FALSE(w.isVisible());
  });
  // Comparing bytes also catches a file written again with the same picture.
  EXPECT_EQ(ReadFileBytes(logoFile()), before);
}

TEST_F(LogoTest, AFailedSaveIsReportedAndTheWindowCloses) {
  // A folder where the file should go: the save cannot replace it.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Logo.bmp"));
  const QImage shown = run([](TfrmLogo& w) {
    QTest::mouseClick(w.btnCancLogo, Qt::LeftButton);
    Press(&w, "btnApplica");
    EXPECT_FALSE(w.isVisible());
  });
  // Clear had put the blank in; once the save fails, the window holds the default logo again.
  EXPECT_EQ(shown, DefaultLogo());
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: non è stato possibile salvare il logo della Ditta.\r\n\r\nAccertarsi di "
            "possedere i privilegi di scrittura nella cartella di installazione del programma.");
  // The failed save must not have removed the folder standing in its way.
  EXPECT_TRUE(QFileInfo(logoFile()).isDir());
}

}  // namespace

#include "common/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/files.h"
#include "support/print.h"
#include "support/unprivileged.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  QString path() const { return dir.filePath("Movira.ini"); }
  void writeBytes(const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(path(), bytes)); }
  QByteArray bytesOnDisk() const { return ReadFileBytes(path()); }
  QTemporaryDir dir;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty) {
  IniFile ini(path());
  EXPECT_EQ(ini.read("Accesso", "Valore"), "");
  writeBytes("[Accesso]\r\nAltro=1\r\n");
  EXPECT_EQ(ini.read("Accesso", "Valore"), "");
  EXPECT_EQ(ini.read("Altro", "Altro"), "");
  QFile::remove(path());
  EXPECT_EQ(ini.read("Accesso", QStringList{"Valore", "Altro"}), (QStringList{"", ""}));
}

TEST_F(IniFileTest, ReadsCaseInsensitiveNamesAndLiteralValues) {
  writeBytes(
      "; a comment\n"
      "Fuori=0\n"
      "[Accesso]\n"
      "  Valore  =  62489A  \n"
      "Percorso=C:\\Dati\\;x,y;z\n"
      "Vuoto=\n"
      "Uguale=a=b\n"
      "[ Altro ]\n"
      "valore=2\n"
      "Citato=\"x\"\n"
      "Euro=\x80\xE8\n");
  IniFile ini(path());
  const struct {
    const char* section;
    const char* key;
    QString value;
  } cases[] = {
      {"Accesso", "Valore", "62489A"},
      {"ACCESSO", "valore", "62489A"},
      {"accesso", "PERCORSO", "C:\\Dati\\;x,y;z"},
      {"Accesso", "Vuoto", ""},
      {"Accesso", "Uguale", "a=b"},
      {"altro", "Valore", "2"},
      {"Altro", "Citato", "\"x\""},
      {"Altro", "Euro", QStringLiteral(u"\u20AC\u00E8")},
      {"Altro", "Percorso", ""},  // keys belong to their own section
      {"", "Fuori", ""},
      {"Accesso", "; a comment", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.read(c.section, c.key), c.value) << c.section << "/" << c.key;
  // Several keys of one section from one reading, each as alone.
  EXPECT_EQ(ini.read("accesso", QStringList{"Uguale", "Manca", "VALORE"}),
            (QStringList{"a=b", "", "62489A"}));
}

TEST_F(IniFileTest, WriteChangesOnlyItsLine) {
  writeBytes(
      "; settings\n"
      "[Accesso]\n"
      "VALORE = vecchio\n"
      "\n"
      "[Altro]\n"
      "Chiave=1\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.write("accesso", "Valore", QStringLiteral(u"nuovo, €;\\")));
  EXPECT_EQ(bytesOnDisk(),
            "; settings\r\n"
            "[Accesso]\r\n"
            "VALORE=nuovo, \x80;\\\r\n"
            "\r\n"
            "[Altro]\r\n"
            "Chiave=1\r\n");
  EXPECT_EQ(ini.read("Accesso", "valore"), QStringLiteral(u"nuovo, €;\\"));
}

TEST_F(IniFileTest, WriteAddsKeyAtTheEndOfItsSectionOrANewSection) {
  writeBytes(
      "[Uno]\r\n"
      "A=1\r\n"
      "\r\n"
      "[Due]\r\n"
      "B=2\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.write("UNO", "C", "3"));
  ASSERT_TRUE(ini.write("Tre", "D", QStringLiteral(u"S\u00EC")));
  EXPECT_EQ(bytesOnDisk(),
            "[Uno]\r\n"
            "A=1\r\n"
            "C=3\r\n"
            "\r\n"
            "[Due]\r\n"
            "B=2\r\n"
            "[Tre]\r\n"
            "D=S\xEC\r\n");
}

// A value holding line breaks (lines pasted into a field whose value is remembered) is written
// up to its first one: it adds, moves or hides no line of the file, and every other key reads as
// before.
TEST_F(IniFileTest, AValueIsWrittenUpToItsFirstLineBreak) {
  const struct {
    const char* value;
    QByteArray written;
  } cases[] = {
      {"Autonoleggi Sole\r\n[Numerazione Preventivi]\r\nInizio=77", "Autonoleggi Sole"},
      {"Autonoleggi Sole\n[Numerazione Preventivi]\nInizio=77", "Autonoleggi Sole"},
      {"Autonoleggi Sole\r[Numerazione Preventivi]\rInizio=77", "Autonoleggi Sole"},
      {"Sole\r\n", "Sole"},
      {"\nNome=Luca", ""},
      {"\r\n\r\n; Nome=Luca", ""},
  };
  for (const auto& c : cases) {
    writeBytes(
        "[Multe]\r\n"
        "Ditta=Vecchia\r\n"
        "Nome=Carla\r\n"
        "[Numerazione Preventivi]\r\n"
        "Inizio=5\r\n");
    IniFile ini(path());
    const QString value = QString::fromLatin1(c.value);
    // A key that is there, a key new to its section, a key of a new section.
    ASSERT_TRUE(ini.write("Multe", "Ditta", value));
    ASSERT_TRUE(ini.write("Multe", {{"Telefono", value}, {"Nome", "Carla"}}));
    ASSERT_TRUE(ini.write("Contratti", "Ditta", value));
    EXPECT_EQ(bytesOnDisk(),
              "[Multe]\r\n"
              "Ditta=" +
                  c.written +
                  "\r\n"
                  "Nome=Carla\r\n"
                  "Telefono=" +
                  c.written +
                  "\r\n"
                  "[Numerazione Preventivi]\r\n"
                  "Inizio=5\r\n"
                  "[Contratti]\r\n"
                  "Ditta=" +
                  c.written + "\r\n")
        << c.value;
    EXPECT_EQ(ini.read("Multe", "Nome"), "Carla") << c.value;
    EXPECT_EQ(ini.read("Numerazione Preventivi", "Inizio"), "5") << c.value;
  }
}

TEST_F(IniFileTest, WriteCreatesAMissingFile) {
  IniFile ini(path());
  ASSERT_TRUE(ini.write("Accesso", "Valore", "62"));
  EXPECT_EQ(bytesOnDisk(), "[Accesso]\r\nValore=62\r\n");
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFile) {
  // Fails for root too: the folder of the path is a file, or does not exist.
  writeBytes("[Accesso]\r\nValore=62\r\n");
  IniFile underFile(path() + "/inner.ini");
  EXPECT_FALSE(underFile.write("Accesso", "Valore", "00"));
  IniFile inMissingFolder(dir.filePath("missing/Movira.ini"));
  EXPECT_FALSE(inMissingFolder.write("Accesso", "Valore", "00"));
  EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
  EXPECT_EQ(bytesOnDisk(), "[Accesso]\r\nValore=62\r\n");

  // A path that is a folder cannot be read, so it is not replaced either.
  ASSERT_TRUE(QDir(dir.path()).mkdir("cartella"));
  IniFile onFolder(dir.filePath("cartella"));
  EXPECT_FALSE(onFolder.write("Accesso", "Valore", "00"));
  EXPECT_TRUE(QFileInfo(dir.filePath("cartella")).isDir());
}

TEST_F(IniFileTest, ReadOnlyFileIsNotReplaced) {
  writeBytes("[Accesso]\r\nValore=62\r\n");
  OpenFolderToEveryone(dir.path());
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_TRUE(RunUnprivileged([this] {
    return IniFile(path()).read("Accesso", "Valore") == "62" &&
           !IniFile(path()).write("Accesso", "Valore", "00");
  }));
  EXPECT_EQ(bytesOnDisk(), "[Accesso]\r\nValore=62\r\n");
}

TEST_F(IniFileTest, KeysWrittenOnlyIfMissingKeepWhatTheSectionHolds) {
  writeBytes("[Ditta]\r\nNome=Rossi\r\n");
  ASSERT_TRUE(IniFile(path()).write("ditta", {{"NOME", "Verdi"}, {"Iban", ""}, {"Iva", "22"}},
                                    {"nome", "Iban"}));
  EXPECT_EQ(bytesOnDisk(), "[Ditta]\r\nNome=Rossi\r\nIban=\r\nIva=22\r\n");
}

TEST_F(IniFileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
  writeBytes("[Accesso]\r\nValore=62\r\n");
  OpenFolderToEveryone(dir.path());
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_TRUE(RunUnprivileged([this] {
    return IniFile(path()).write("Accesso", "Valore", "62") &&
           IniFile(path()).write("Accesso", QList<QPair<QString, QString>>{}) &&
           !IniFile(path()).write("Accesso", "Valore", "00");
  }));
  EXPECT_EQ(bytesOnDisk(), "[Accesso]\r\nValore=62\r\n");
  // Nor whatever the file's line ends, and however its line spells a value it already holds:
  // a file edited by hand keeps its bytes, also where this user may not write it.
  for (const QByteArray& edited :
       {QByteArray("[Accesso]\nValore=62\n"), QByteArray("[Accesso]\nValore = 62"),
        QByteArray("; note\r\n[Accesso]\nValore=62\r\n[Altro]\nx=1")}) {
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    writeBytes(edited);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(RunUnprivileged([this] {
      return IniFile(path()).write("accesso", "VALORE", "62") &&
             IniFile(path()).write("Accesso", QList<QPair<QString, QString>>{{"Valore", " 62"}},
                                   QStringList{"Altra"}) &&
             IniFile(path()).write("Accesso", QList<QPair<QString, QString>>{});
    })) << edited.toStdString();
    EXPECT_EQ(bytesOnDisk(), edited);
  }
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
  // A value changed writes the file whole, with CR LF line ends.
  writeBytes("[Accesso]\nValore=62");
  ASSERT_TRUE(IniFile(path()).write("Accesso", "Valore", "63"));
  EXPECT_EQ(bytesOnDisk(), "[Accesso]\r\nValore=63\r\n");

  // Nothing to write makes no file either; one that cannot be read still fails.
  const QString missing = dir.filePath("nuovo.ini");
  EXPECT_TRUE(IniFile(missing).write("Accesso", QList<QPair<QString, QString>>{}));
  EXPECT_FALSE(QFile::exists(missing));
  ASSERT_TRUE(QDir(dir.path()).mkdir("cartella"));
  EXPECT_FALSE(
      IniFile(dir.filePath("cartella")).write("Accesso", QList<QPair<QString, QString>>{}));
}

}  // namespace

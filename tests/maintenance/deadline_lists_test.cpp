// The three lists of the open year (to do, done, to be confirmed) and the finder: which
// deadlines each holds, their lines, and the double click that loads a deadline into the card.
#include "maintenance/deadline_lists.h"

#include <QFile>

#include "common/list_line.h"
#include "deadline_window.h"
#include "maintenance/deadline_rules.h"
#include "support/result_list_driver.h"

namespace {

// The records built here share day, time, make and model, so their list lines differ first at the
// plate, and sorted lists come out in plate order. The two flags are passed as raw text, so a test
// can store spellings other than "Sì" and "No".
QByteArray Card(const char* plate, const char* done, const char* toConfirm,
                const char* details = "") {
  return DeadlineRecord({{"Giorno", "05"},
                         {"Mese", "Marzo"},
                         {"Anno", "2026"},
                         {"Data", "05/03/2026"},
                         {"OreApp", "09"},
                         {"MinutiApp", "30"},
                         {"Ora", "09:30"},
                         {"Avviso", "7"},
                         {"Veicolo", "Autovettura"},
                         {"Marca", "Fiat"},
                         {"Modello", "Panda"},
                         {"Targa", plate},
                         {"Manutenzione", "Tagliando"},
                         {"Dettagli", details},
                         {"Costo", "0,00"},
                         {"DaConfermare", toConfirm},
                         {"Effettuata", done}});
}

// The plate starts at column 37 because make and model fill 28 characters and "  Targa: " takes 9.
// It is padded to 12 characters, hence the trim.
QString PlateOf(const QString& line) { return line.mid(37, 12).trimmed(); }

QStringList Plates(ResultListWindow& w) {
  QStringList plates;
  for (const QString& line : Lines(w)) plates << PlateOf(line);
  return plates;
}

// The year is opened in SetUp because the list and finder buttons belong to the card, which shows
// only once a year is open.
class DeadlineListTest : public DeadlineWindowTest {
 protected:
  void SetUp() override {
    DeadlineWindowTest::SetUp();
    openYear("2026");
  }
  // The action must be registered before the click, since the click is what opens the window W.
  // The handler is cleared afterwards so that it does not act on a window opened later in the
  // test.
  template <class W>
  void run(const char* command, const std::function<void(W&)>& act) {
    WhileShown<W>(desktop, act);
    click(command);
    desktop.onModal = nullptr;
  }
};

struct ListCase {
  const char* command;
  QStringList plates;
};

// The flags are compared as exact text, case and accent included. C3 with an empty "Effettuata"
// and D4 with "sì" are neither to do nor done, and E5 with "SI" is not listed as to be confirmed.
// The lists overlap: B2 is both done and to be confirmed.
TEST_F(DeadlineListTest, EachListHoldsExactlyTheDeadlinesOfItsFlag) {
  appendDeadlines({Card("A1", "No", "No"), Card("B2", "Sì", "Sì"), Card("C3", "", "No"),
                   Card("D4", "sì", "Sì"), Card("E5", "No", "SI"), Card("F6", "Sì", "No")});
  // The pointer argument only carries the window type into the lambda, so the null passed in is
  // not dereferenced.
  auto plates = [&](auto* list, const char* command) {
    QStringList seen;
    using W = std::remove_pointer_t<decltype(list)>;
    run<W>(command, [&](W& w) { seen = Plates(w); });
    return seen;
  };
  // The names look swapped: "da effettuare" opens TfrmConfermati.
  EXPECT_EQ(plates((TfrmConfermati*)nullptr, "cmdDaEffettuare"), (QStringList{"A1", "E5"}));
  EXPECT_EQ(plates((TfrmNonConfermati*)nullptr, "cmdEffettuate"), (QStringList{"B2", "F6"}));
  EXPECT_EQ(plates((TfrmDaConfermare*)nullptr, "cmdDaConfermare"), (QStringList{"B2", "D4"}));
}

// B2 is the only line of the list but the second record of the archive, so position "2" shows that
// the archive position is loaded, not the row clicked.
TEST_F(DeadlineListTest, ADoubleClickLoadsTheDeadlineWithItsPositionAndTheNextSaveOverwritesIt) {
  appendDeadlines({Card("A1", "No", "No"), Card("B2", "No", "Sì")});
  // Unticked beforehand, so that the tick expected after the double click can only come from the
  // loaded record.
  checkBox("chkDaConfermare")->setChecked(false);
  run<TfrmDaConfermare>("cmdDaConfermare", [&](TfrmDaConfermare& w) {
    EXPECT_EQ(w.windowTitle(), " Riepilogo appuntamenti da confermare");
    ASSERT_EQ(Lines(w).size(), 1);
    DoubleClick(w, 0);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtTarga"), "B2");
  EXPECT_EQ(text("lblData"), "05/03/2026");
  EXPECT_TRUE(checkBox("chkDaConfermare")->isChecked());
  set("txtNote", "confermato al telefono");
  checkBox("chkDaConfermare")->setChecked(false);
  click("cmdSalva");
  // Two records before and after the save: the loaded position was overwritten and nothing was
  // appended. record() counts from 0, so position 2 is record(1).
  ASSERT_EQ(archive().size(), 2 * kDeadlineSize);
  EXPECT_EQ(fieldOf(record(1), "Note"), "confermato al telefono");
  EXPECT_EQ(fieldOf(record(1), "DaConfermare"), "No");
}

TEST_F(DeadlineListTest, AYearWithoutAFileGivesAnEmptyListAndAnEmptyFile) {
  // The year panel is needed again to open another year, and a new showing brings it back.
  showAgain();
  openYear("2031");
  run<TfrmConfermati>("cmdDaEffettuare", [&](TfrmConfermati& w) {
    EXPECT_TRUE(Lines(w).isEmpty());
    Press(w, "btnTrova");
    QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(QFile::exists(folder.file("2031.sca")));
  // Pressing "btnTrova" and double-clicking the empty list together give exactly one message, the
  // one about searching a list without entries.
  EXPECT_EQ(messageTexts(),
            QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
}

TEST_F(DeadlineListTest, TheFinderListsWhatEveryCriterionFindsAndCountsIt) {
  appendDeadlines({Card("AB123CD", "No", "No", "cambio olio e filtri"),
                   Card("XY987ZW", "Sì", "No", "freni"),
                   Card("AB555EF", "Sì", "No", "Olio motore")});
  // This local struct hides the helper function of the same name, which is why the call below is
  // written ::Search.
  struct Search {
    std::initializer_list<std::pair<const char*, QString>> criteria;
    QStringList plates;
  };
  // A criterion matches anywhere in its field without regard to case, so "ab5" finds AB555EF. A
  // blank one is ignored, but a blank next to text is kept: "freni " misses "freni". The results
  // come in line order, not in stored order, where XY987ZW is second.
  const Search searches[] = {
      {{}, {"AB123CD", "AB555EF", "XY987ZW"}},
      {{{"txtTarga", "  "}}, {"AB123CD", "AB555EF", "XY987ZW"}},
      {{{"txtDettagli", "OLIO"}}, {"AB123CD", "AB555EF"}},            // not shown in the line
      {{{"txtDettagli", "olio"}, {"txtTarga", "ab5"}}, {"AB555EF"}},  // both must hold
      {{{"txtData", "/03/"}}, {"AB123CD", "AB555EF", "XY987ZW"}},
      {{{"txtOra", "10:"}}, {}},
      {{{"txtDettagli", "freni "}}, {}},  // a trailing blank counts
  };
  for (const Search& s : searches) {
    QStringList found;
    QString count;
    WhileShown<TfrmTrovaScadenzario>(desktop, [&](TfrmTrovaScadenzario& f) {
      EXPECT_EQ(f.lblMemory()->text(), "Scadenzario");
      ::Search(f, s.criteria);
      // Plates and count are copied out while the finder is shown, and compared after the click
      // has returned.
      found = Plates(f);
      count = Part<QLabel>(f, "lblTrovate")->text();
    });
    click("cmdTrova");
    desktop.onModal = nullptr;
    EXPECT_EQ(found, s.plates);
    EXPECT_EQ(count, QStringLiteral("Il presente elenco contiene %1 schede.").arg(s.plates.size()));
  }
}

TEST_F(DeadlineListTest, TheFinderLoadsOnlyForItsOwnTag) {
  appendDeadlines({Card("AB123CD", "No", "No")});
  // The tags differ only in the case of the first letter, so the comparison must be
  // case-sensitive. The double click closes the finder either way; only the load depends on the
  // tag.
  for (const char* tag : {"scadenzario", "Scadenzario"}) {
    // A new card empties plate and position, so a value left by the previous round cannot pass for
    // a load.
    click("cmdNuovo");
    WhileShown<TfrmTrovaScadenzario>(desktop, [&](TfrmTrovaScadenzario& f) {
      ::Search(f);
      DoubleClick(f, 0);
      EXPECT_FALSE(f.isVisible());
    });
    ShowWithCallerTag<TfrmTrovaScadenzario>(w, QString::fromUtf8(tag));
    desktop.onModal = nullptr;
    // The std::string makes this a comparison of text rather than of two pointers.
    const bool loaded = tag == std::string("Scadenzario");
    EXPECT_EQ(text("txtTarga"), loaded ? "AB123CD" : "") << tag;
    EXPECT_EQ(position(), loaded ? "1" : "") << tag;
  }
}

TEST_F(DeadlineListTest, TwoEqualLinesLoadTheDeadlineStoredLaterEvenOutsideTheList) {
  // The same line, once to do and once done: the to-do list shows one line, and D18 keeps
  // the record it was built from.
  QByteArray done = Card("AB123CD", "Sì", "No");
  QByteArray todo = Card("AB123CD", "No", "No");
  RecordBuffer later(TScadenzaRecord);
  // The done record is copied whole and only its note changed. Neither "Note" nor "Effettuata"
  // appears in a list line, so both records give the same line.
  later.bytes() = done;
  later.setText("Note", QStringLiteral("fatto"));
  appendDeadlines({todo, later.bytes()});
  run<TfrmConfermati>("cmdDaEffettuare", [&](TfrmConfermati& w) { DoubleClick(w, 0); });
  // Position 1 and the unticked box identify the to-do record. Looking the line up over the whole
  // archive with the later match winning would give position 2 and a ticked box.
  EXPECT_EQ(position(), "1");
  EXPECT_FALSE(checkBox("chkEffettuata")->isChecked());
}

}  // namespace

// The fine card's entry rules, driven by real keys: the Enter ring, the amount, the codes
// upper-cased while typed, the province and vehicle combos and the typing limits.
#include <QFrame>

#include "fine_window.h"

namespace {

const char* const kRing[] = {
    "txtDitta",        "txtNomeCont",     "txtTelCont",       "txtNumVerb",    "txtDataVerb",
    "txtEnteVerb",     "txtCittaVerb",    "txtAgente",        "txtDataNot",    "txtImporto",
    "txtProprietario", "txtCliente",      "txtIndirizzoRes",  "txtComuneRes",  "txtProvRes",
    "txtCapRes",       "txtCodFisc",      "txtRecapito",      "txtDataNasc",   "txtComuneNasc",
    "txtProvNasc",     "txtNumContratto", "txtDataContratto", "txtDataInizio", "txtOraInizio",
    "txtDataFine",     "txtOraFine",      "txtVeicolo",       "txtMarca",      "txtModello",
    "txtTarga",        "txtInfrazione",   "txtArticolo",      "txtDataInf",    "txtOraInf",
    "txtEsito",        "txtLuogo",        "txtData",          "txtFirma",
};

using FineFieldRulesTest = FineWindowTest;

TEST_F(FineFieldRulesTest, EnterWalksTheRingFromTheFirmBackToTheFirm) {
  part(kRing[0])->setFocus();
  QApplication::processEvents();
  for (std::size_t i = 1; i <= std::size(kRing); ++i) {
    const char* from = kRing[i - 1];
    const char* to = kRing[i % std::size(kRing)];
    press(Qt::Key_Return);
    ASSERT_EQ(focusedName(), to) << "Enter in " << from;
    EXPECT_TRUE(part<QFrame>(QStringLiteral("eff") + QString(to).mid(3))->isVisible()) << to;
    EXPECT_FALSE(part<QFrame>(QStringLiteral("eff") + QString(from).mid(3))->isVisible()) << from;
  }
}

TEST_F(FineFieldRulesTest, TheAmountIsFilteredWhileTypedAndNormalisedOnLeaving) {
  const struct {
    QString typed;
    QString shown;  // while in the field
    QString left;   // after leaving it
  } cases[] = {
      {"", "", "0,00"},
      {"12", "12", "12,00"},
      {"12,5", "12,5", "12,50"},
      {"12,50", "12,50", "12,50"},
      {"12,345", "12,345", "12,345"},
      {"1,23456", "1,23456", "1,2346"},
      {"0,00004", "0,00004", "0,00"},
      {"12,99999", "12,99999", "13,00"},
      {"1,2,3", "1,2,3", "0,00"},
      {"1a.-5 ", "15", "15,00"},  // letters, the dot, the minus and the blank are refused
      {"9999999999", "9999999999", "9999999999,00"},  // longer than the field: a save cuts it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    focusEmpty("txtImporto");
    type(c.typed);
    EXPECT_EQ(text("txtImporto"), c.shown);
    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtProprietario");
    EXPECT_EQ(text("txtImporto"), c.left);
  }
  // Editing keys still work.
  focusEmpty("txtImporto");
  type("123");
  press(Qt::Key_Left);
  press(Qt::Key_Backspace);
  press(Qt::Key_Right);
  type(",5");
  EXPECT_EQ(text("txtImporto"), "13,5");
}

TEST_F(FineFieldRulesTest, TheAmountIsNormalisedBeforeASaveStoresItAndCutToItsField) {
  fillRequired();
  focusEmpty("txtImporto");
  type("9999999999");
  click("cmdSalva");
  EXPECT_EQ(text("txtImporto"), "9999999999,00");
  EXPECT_EQ(record(0).mid(579, 11), QByteArray("\x0a"
                                               "9999999999"));
}

TEST_F(FineFieldRulesTest, CodesAndProvincesAreUpperCasedWhileTyped) {
  const struct {
    const char* field;
    QString typed;
    QString shown;
  } cases[] = {
      {"txtCodFisc", "rss mra80", "RSSMRA80"},
      {"txtTarga", " ab123cd", "AB123CD"},  // the leading blank goes at the next key
      {"txtProvRes", "rm", "RM"},
      {"txtProvNasc", " na", "NA"},
      {"txtProvRes", "zz", "ZZ"},        // any two characters, in the list or not
      {"txtProvNasc", "xyz", "XY"},      // two at most
      {"txtCapRes", "43l00x", "43l00"},  // letters pass; five at most
      {"txtDataVerb", "ieri e oggi", "ieri e ogg"},
      {"txtOraInf", "10:305", "10:30"},
      {"txtVeicolo", "Monopattino", "Monopattino"},      // not upper-cased, not from the list
      {"txtMarca", "Fiat & Co. <è>", "Fiat & Co. <è>"},  // free text takes every character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    focusEmpty(c.field);
    type(c.typed);
    EXPECT_EQ(text(c.field), c.shown);
  }
}

TEST_F(FineFieldRulesTest, ProvinceAndVehicleCombosForgetTheirSelectionButKeepTheirText) {
  for (const char* name : {"txtProvRes", "txtProvNasc", "txtVeicolo"}) {
    SCOPED_TRACE(name);
    QComboBox* c = combo(name);
    c->setCurrentIndex(2);
    const QString shown = c->currentText();
    edit("txtDitta")->setFocus();
    c->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), shown);
  }
  EXPECT_EQ(combo("txtProvRes")->count(), 112);
  EXPECT_EQ(combo("txtVeicolo")->count(), 19);
  EXPECT_EQ(combo("txtVeicolo")->itemText(18), "Yacht");
  // A province typed in lower case is upper-cased again on leaving.
  combo("txtProvRes")->setFocus();
  combo("txtProvRes")->setEditText(" mi ");
  press(Qt::Key_Return);
  EXPECT_EQ(text("txtProvRes"), "MI");
}

TEST_F(FineFieldRulesTest, HintsNameEachCommandAndTheBackgroundEmptiesThem) {
  const struct {
    const char* command;
    const char* hint;
  } hints[] = {
      {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
      {"cmdImporta",
       "Importa i dati dall'archivio annuale dei contratti di autonoleggio senza "
       "conducente."},
      {"cmdStampa", "Esporta e stampa il ricorso corrente."},
      {"cmdSospeso", "Visualizza l'elenco dei ricorsi in sospeso."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnCodFisc", "Controlla il codice fiscale."},
  };
  EXPECT_EQ(panInfo()->text(), "Pronto per stampare una nuova scheda...");
  for (const auto& h : hints) {
    hover(part(h.command));
    EXPECT_EQ(panInfo()->text(), h.hint);
  }
  // The white backdrops of the bar and of the sections.
  for (const char* background : {"panControlli", "shpNuovo", "shpImporta", "shpStampa", "shpRecord",
                                 "shpSospeso", "shpEsporta", "shpEsci", "shpSezione07"}) {
    hover(part("cmdNuovo"));
    // Its own edge: its commands cover the rest of a backdrop.
    QTest::mouseMove(part(background), QPoint(1, part(background)->height() / 2));
    EXPECT_EQ(panInfo()->text(), "") << background;
  }
}

}  // namespace

// The customer archive at 10,000, 100,000 and 300,000 records, grown one card at a time as the
// editor saves them, every field filled as desks fill them: the search as the user waits for it
// (from the click on "Cerca" in the real finder until the list is drawn), the first of a fresh
// program run and the later ones, listing every record or only a few, against a plain read of
// the same file; the pick, from the double click on a line of the real finder until the editor
// shows the record; the export (grid shown and file written) against writing the same bytes;
// the peak memory of the export and of the editor with the whole list shown. Each measure runs
// in a child process of its own, so that its peak memory and its first search are its own.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/runtime_folder.h"
#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "common/whole_file.h"
#include "customers/customer_record.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_trova_clienti.h"
#include "shell/startup.h"

namespace {
constexpr int kSizes[] = {10000, 100000, 300000};
constexpr double kAllGoal = 1.5;        // times the plain read
constexpr double kSelectiveGoal = 1.2;  // times the plain read
constexpr double kPickGoalMs = 1.0;
constexpr double kExportGoal = 3.0;        // times writing the same bytes
constexpr double kExportMemoryGoal = 1.2;  // peak at 300,000 against the peak at 100,000

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's peak resident memory in MiB.
double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

QString ArchivePath(const QString& folder, int records) {
  return folder + QStringLiteral("/%1-cards/Clienti.pro").arg(records);
}

// One locked append per card, as the editor saves a new customer: every field filled as desks
// fill them, of varied lengths, some left empty, the same cards on every run.
class CardMaker {
 public:
  void fill(RecordBuffer& record, int i) {
    const auto& who = Pick(kPeople);
    const auto& born = Pick(kTowns);
    const auto& home = Pick(kTowns);
    const QString surname = Latin(Pick(kSurnames)) +
                            (Chance(15) ? QStringLiteral(" ") + Latin(Pick(kSurnames)) : QString());
    const QString name = Latin(who.name);
    const QString firm =
        Chance(25) ? surname + QStringLiteral(" ") + Latin(Pick(kFirmKinds)) : QString();
    record.setText("Cognome", surname);
    record.setText("Nome", name);
    record.setText("Ditta", firm);
    record.setText("Sesso", QString(QLatin1Char(who.sex)));
    record.setText("Recapito", Mobile());
    record.setText("IndirizzoRes", QStringLiteral("%1 %2, %3")
                                       .arg(Latin(Pick(kStreetKinds)), Latin(Pick(kStreetNames)))
                                       .arg(1 + Number(180)));
    record.setText("ProvRes", QString::fromLatin1(home.province));
    record.setText("ComuneRes", Latin(home.name));
    record.setText("CapRes", QString::fromLatin1(home.cap));
    const QDate birth = QDate(1940, 1, 1).addDays(Number(365 * 62));
    record.setText("DataNasc", birth.toString(QStringLiteral("dd/MM/yyyy")));
    record.setText("ComuneNasc", Latin(born.name));
    record.setText("ProvNasc", QString::fromLatin1(born.province));
    record.setText("TelCasa",
                   Chance(40)
                       ? QStringLiteral("0%1 %2").arg(10 + Number(89)).arg(100000 + Number(899999))
                       : QString());
    record.setText(
        "TelUff", Chance(20)
                      ? QStringLiteral("0%1 %2").arg(10 + Number(89)).arg(1000000 + Number(8999999))
                      : QString());
    record.setText("TelCel", Chance(60) ? Mobile() : QString());
    const QString mailName = Ascii(name).toLower() + QLatin1Char('.') +
                             Ascii(surname).toLower().remove(QLatin1Char(' '));
    record.setText("Pec", firm.isEmpty() ? QString() : mailName + QStringLiteral("@pec.it"));
    record.setText("Email", Chance(80)
                                ? mailName + QString::number(Number(100)) + QLatin1Char('@') +
                                      QString::fromLatin1(Pick(kMailHosts))
                                : QString());
    record.setText("CodFisc", TaxCode(surname, name, birth, who.sex));
    record.setText(
        "Carta", Chance(50) ? QStringLiteral("4%1").arg(Number(999999999), 15, 10, QLatin1Char('0'))
                            : QString());
    record.setText("ScadeCarta", Chance(50) ? QStringLiteral("%1/20%2")
                                                  .arg(1 + Number(12), 2, 10, QLatin1Char('0'))
                                                  .arg(26 + Number(6))
                                            : QString());
    record.setText("PartitaIva", firm.isEmpty() ? QString()
                                                : QStringLiteral("%1").arg(Number(999999999), 11,
                                                                           10, QLatin1Char('0')));
    record.setText("Iban", Chance(30) ? QStringLiteral("IT%1X0306909606100000%2")
                                            .arg(10 + Number(89))
                                            .arg(100000 + Number(899999))
                                      : QString());
    record.setText("TipoPat", QString::fromLatin1(Pick(kLicences)));
    record.setText("NumPat", QStringLiteral("%1%2%3")
                                 .arg(QChar(u'A' + Number(26)))
                                 .arg(Number(9999999), 7, 10, QLatin1Char('0'))
                                 .arg(QChar(u'A' + Number(26))));
    record.setText("EnteRil",
                   Chance(70) ? QStringLiteral("MCTC-%1").arg(QString::fromLatin1(home.province))
                              : QStringLiteral("Prefettura di ") + Latin(home.name));
    const QDate issued = birth.addYears(18 + Number(30));
    record.setText("DataRil", issued.toString(QStringLiteral("dd/MM/yyyy")));
    record.setText("DataSca", issued.addYears(10).toString(QStringLiteral("dd/MM/yyyy")));
    record.setText("Conducente", Chance(10)
                                     ? Latin(Pick(kPeople).name) + QStringLiteral(" ") +
                                           Latin(Pick(kSurnames)) + QStringLiteral(", patente B")
                                     : QString());
    record.setText("Questioni", Chance(5) ? Sentences(1 + Number(2)) : QString());
    record.setText("Note", Chance(60) ? Sentences(1 + Number(4)) : QString());
    record.setText("CodiceDest", firm.isEmpty() ? QString() : QStringLiteral("M5UXCR1"));
    record.setText("Ricontatta", YesNoText(Chance(10)));
    const bool attached = Chance(5);
    record.setText("File01", attached ? QStringLiteral("Patente_%1.pdf").arg(i) : QString());
    record.setText("File02", attached && Chance(50) ? QStringLiteral("Carta_identita_%1.jpg").arg(i)
                                                    : QString());
    record.setText("File03", QString());
    record.setText("Desc01", attached ? QStringLiteral("Copia della patente") : QString());
    record.setText("Desc02", attached ? QStringLiteral("Documento d'identità") : QString());
    record.setText("Desc03", QString());
  }

 private:
  struct Person {
    const char* name;
    char sex;
  };
  struct Town {
    const char* name;
    const char* province;
    const char* cap;
  };
  static constexpr const char* kSurnames[] = {
      "Rossi",     "Russo",    "Ferrari",   "Esposito",   "Bianchi",    "Romano",     "Colombo",
      "Ricci",     "Marino",   "Greco",     "Bruno",      "Gallo",      "Conti",      "De Luca",
      "Mancini",   "Costa",    "Giordano",  "Rizzo",      "Lombardi",   "Moretti",    "Barbieri",
      "Fontana",   "Santoro",  "Mariani",   "Rinaldi",    "Caruso",     "Ferrara",    "Galli",
      "Martini",   "Leone",    "Longo",     "Gentile",    "Martinelli", "Vitale",     "Lombardo",
      "Serra",     "Coppola",  "De Santis", "D'Angelo",   "Marchetti",  "Parisi",     "Villa",
      "Conte",     "Ferraro",  "Ferri",     "Fabbri",     "Bianco",     "Marini",     "Grasso",
      "Valentini", "Messina",  "Sala",      "De Angelis", "Gatti",      "Pellegrini", "Palumbo",
      "Sanna",     "Farina",   "Rizzi",     "Monti",      "Cattaneo",   "Morelli",    "Amato",
      "Silvestri", "Mazza",    "Testa",     "Del Rosso",  "Niccolò",    "Sciarrà",    "Cantù",
      "Dell'Orto", "Rossetti", "Bertolè"};
  static constexpr Person kPeople[] = {
      {"Mario", 'M'},     {"Anna", 'F'},     {"Luca", 'M'},       {"Giulia", 'F'},
      {"Marco", 'M'},     {"Sara", 'F'},     {"Paolo", 'M'},      {"Francesca", 'F'},
      {"Giuseppe", 'M'},  {"Chiara", 'F'},   {"Alessandro", 'M'}, {"Valentina", 'F'},
      {"Francesco", 'M'}, {"Elena", 'F'},    {"Andrea", 'M'},     {"Maria Grazia", 'F'},
      {"Giovanni", 'M'},  {"Silvia", 'F'},   {"Stefano", 'M'},    {"Federica", 'F'},
      {"Nicolò", 'M'},    {"Ilaria", 'F'},   {"Gianluca", 'M'},   {"Martina", 'F'},
      {"Pierpaolo", 'M'}, {"Lucrezia", 'F'}, {"Tommaso", 'M'},    {"Beatrice", 'F'}};
  static constexpr Town kTowns[] = {
      {"Roma", "RM", "00184"},          {"Milano", "MI", "20121"},
      {"Napoli", "NA", "80133"},        {"Torino", "TO", "10121"},
      {"Palermo", "PA", "90133"},       {"Genova", "GE", "16121"},
      {"Bologna", "BO", "40121"},       {"Firenze", "FI", "50122"},
      {"Bari", "BA", "70121"},          {"Catania", "CT", "95121"},
      {"Venezia", "VE", "30121"},       {"Verona", "VR", "37121"},
      {"Messina", "ME", "98121"},       {"Padova", "PD", "35121"},
      {"Trieste", "TS", "34121"},       {"Brescia", "BS", "25121"},
      {"Parma", "PR", "43121"},         {"Prato", "PO", "59100"},
      {"Modena", "MO", "41121"},        {"Reggio di Calabria", "RC", "89125"},
      {"Perugia", "PG", "06121"},       {"Forlì", "FC", "47121"},
      {"Cantù", "CO", "22063"},         {"Sant'Agata de' Goti", "BN", "82019"},
      {"Civitavecchia", "RM", "00053"}, {"Fiumicino", "RM", "00054"},
      {"Monza", "MB", "20900"},         {"Bergamo", "BG", "24121"},
      {"Lecce", "LE", "73100"},         {"Pescara", "PE", "65121"}};
  static constexpr const char* kFirmKinds[] = {
      "S.r.l.", "S.p.A.", "& C. S.n.c.", "S.a.s.", "Trasporti S.r.l.", "Costruzioni S.r.l.s."};
  static constexpr const char* kStreetKinds[] = {"Via",   "Viale", "Piazza",
                                                 "Corso", "Largo", "Vicolo"};
  static constexpr const char* kStreetNames[] = {"Garibaldi",
                                                 "Roma",
                                                 "Mazzini",
                                                 "Cavour",
                                                 "Vittorio Emanuele II",
                                                 "Dante Alighieri",
                                                 "XX Settembre",
                                                 "della Repubblica",
                                                 "Giacomo Matteotti",
                                                 "IV Novembre",
                                                 "dei Mille",
                                                 "San Francesco d'Assisi",
                                                 "Nazionale",
                                                 "delle Rose",
                                                 "Aldo Moro",
                                                 "Giuseppe Verdi"};
  static constexpr const char* kMailHosts[] = {"gmail.com",  "libero.it",   "alice.it",
                                               "hotmail.it", "virgilio.it", "tiscali.it"};
  static constexpr const char* kLicences[] = {"B",   "B",     "B",   "A2 B", "A B",
                                              "B C", "C D E", "B96", "AM B", "BE"};
  static constexpr const char* kSentences[] = {
      "Cliente abituale, preferisce vetture a cambio automatico.",
      "Chiede sempre il seggiolino per bambini.",
      "Pagamento con bonifico a 30 giorni.",
      "Ritardo nella riconsegna il 12/03: addebitato un giorno in più.",
      "Sconto del 10% concordato con il titolare.",
      "Contattare solo al cellulare, dopo le 18.",
      "Ha segnalato un graffio sulla portiera posteriore (già presente).",
      "Noleggi frequenti nel fine settimana & festivi.",
      "Richiede fattura intestata alla ditta <vedi P. IVA>.",
      "Deposito cauzionale restituito.",
      "Patente in rinnovo: verificare la scadenza al prossimo noleggio.",
      "Preferisce il ritiro in sede a Fiumicino."};

  template <class T, std::size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Number(int(N))];
  }
  int Number(int below) { return int(random_() % unsigned(below)); }
  bool Chance(int percent) { return Number(100) < percent; }
  static QString Latin(const char* text) { return QString::fromUtf8(text); }
  static QString Ascii(const QString& text) {
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar c) { return c.unicode() > 127 || c == u'\''; });
    return plain;
  }
  QString Mobile() {
    return QStringLiteral("3%1%2 %3").arg(Number(5)).arg(Number(10)).arg(1000000 + Number(8999999));
  }
  QString Sentences(int n) {
    QString text;
    for (int s = 0; s < n; ++s)
      text += (s ? QStringLiteral(" ") : QString()) + Latin(Pick(kSentences));
    return text;
  }
  QString TaxCode(const QString& surname, const QString& name, const QDate& birth, char sex) {
    const auto letters = [](const QString& word) {
      QString consonants, vowels;
      for (QChar c : Ascii(word).toUpper())
        if (c.isLetter()) (QStringLiteral("AEIOU").contains(c) ? vowels : consonants) += c;
      return (consonants + vowels + QStringLiteral("XXX")).left(3);
    };
    const int day = birth.day() + (sex == 'F' ? 40 : 0);
    return letters(surname) + letters(name) +
           QStringLiteral("%1").arg(birth.year() % 100, 2, 10, QLatin1Char('0')) +
           QChar(u"ABCDEHLMPRST"[birth.month() - 1]) +
           QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + QChar(u'A' + Number(26)) +
           QStringLiteral("%1").arg(Number(999), 3, 10, QLatin1Char('0')) +
           QChar(u'A' + Number(26));
  }

  std::mt19937 random_{20240521};
};

bool GrowArchive(const QString& path, int records) {
  QDir().mkpath(QFileInfo(path).path());
  RecordFile archive(path, kCustomerLayout.size());
  if (!archive.open()) return false;
  RecordBuffer record(kCustomerLayout);
  CardMaker cards;
  for (int i = 0; i < records; ++i) {
    cards.fill(record, i);
    if (!archive.append(record.bytes())) return false;
  }
  return true;
}

// Reads the whole file in 1 MiB blocks; returns a byte sum so the read is not skipped.
long PlainRead(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return -1;
  std::vector<char> block(1 << 20);
  long sum = 0;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got <= 0) break;
    sum += block[std::size_t(got - 1)];
  }
  ::close(fd);
  return sum;
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// --- the windows -----------------------------------------------------------------------------

// Runs modal windows offscreen: `onModal` drives the shown window; every question is answered
// yes except the offer to open the written file.
class BenchDesktop final : public Desktop {
 public:
  std::function<void(QDialog&)> onModal;
  BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) override {
    if (kind != BoxKind::Confirm) {
      std::fprintf(stderr, "message: %s\n", qPrintable(text));
      return BoxAnswer::Ok;
    }
    return text.contains(QStringLiteral("aprire")) ? BoxAnswer::No : BoxAnswer::Yes;
  }
  int runModal(QDialog* window) override {
    window->show();
    QApplication::processEvents();
    if (onModal) onModal(*window);
    if (window->isVisible()) window->close();
    return 0;
  }
  void shellOpen(const QString&) override {}
  QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool printReport(QWidget*, const PreparedReport&, QString*) override { return true; }
  bool previewReport(QWidget*, const PreparedReport&, QString*) override { return true; }
};

struct Program {
  RuntimeFolderForRun runtime;
  BenchDesktop desktop;
  QWidget* editor = nullptr;

  explicit Program(const QString& archive) {
    PrepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    SetProgramFolder(QFileInfo(archive).path());
    CreateWindowSet();
    SetDesktop(&desktop);
    editor = FindModuleWindow(QStringLiteral("frmClienti"));
    editor->show();
    QApplication::processEvents();
  }
  ~Program() {
    SetDesktop(nullptr);
    DestroyWindowSet();
  }
};

// Opens the customer finder from the editor and lists every record; `use` runs while the
// list is shown.
void WithWholeList(Program& program, const std::function<void(FinderWindow&)>& use) {
  program.desktop.onModal = [&](QDialog& window) {
    auto& finder = static_cast<FinderWindow&>(window);
    finder.btnCercaClick();
    QApplication::processEvents();
    use(finder);
  };
  ShowWithCallerTag<TfrmTrovaClienti>(program.editor, QStringLiteral("clienti"));
  program.desktop.onModal = nullptr;
}

void SendMouse(QListView* list, QEvent::Type type, const QPoint& at) {
  QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &event);
}

QPoint LinePoint(QListView* list, int row) {
  list->scrollTo(list->model()->index(row, 0));
  return {20, list->visualRect(list->model()->index(row, 0)).center().y()};
}

// Notes when a window has painted what changed and handed it to the screen: the moment the
// user sees it.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
  ~PaintWatch() override { window_->removeEventFilter(this); }
  std::optional<Clock::time_point> firstPaint;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || painting_) return false;
    painting_ = true;
    static_cast<QObject*>(watched)->event(event);
    painting_ = false;
    if (!firstPaint) firstPaint = Clock::now();
    return true;
  }

 private:
  QWidget* window_;
  bool painting_ = false;
};

// The first click of a double click: it selects the line and takes the focus to the list.
void FirstClick(QListView* list, const QPoint& at) {
  SendMouse(list, QEvent::MouseButtonPress, at);
  SendMouse(list, QEvent::MouseButtonRelease, at);
}

// --- the search ------------------------------------------------------------------------------

// The search as the user waits for it: from pressing "Cerca" until the finder has drawn the
// list and handed it to the screen. Notes the end of every paint of the window in which the
// list was drawn; the last one is when the user sees the whole of it.
class ListPaintWatch final : public QObject {
 public:
  ListPaintWatch(QWidget* window, QWidget* list) : window_(window), list_(list) {
    window_->installEventFilter(this);
    list_->installEventFilter(this);
  }
  ~ListPaintWatch() override {
    window_->removeEventFilter(this);
    list_->removeEventFilter(this);
  }
  std::optional<Clock::time_point> listShown;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::Paint) listPainted_ = true;
    if (watched != window_ || event->type() != QEvent::UpdateRequest || painting_) return false;
    painting_ = true;
    listPainted_ = false;
    static_cast<QObject*>(watched)->event(event);
    painting_ = false;
    if (listPainted_) listShown = Clock::now();
    return true;
  }

 private:
  QWidget* window_;
  QWidget* list_;
  bool painting_ = false;
  bool listPainted_ = false;
};

// Lets the program's event loop run for a while, as it does while the user looks and moves.
void RunEventLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Presses and releases the mouse on a button, as the user clicks it.
void Click(QPushButton* button) {
  const QPointF at = QRectF(button->rect()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &event);
  }
}

// Asks the parent to read the file once, so that every search has a plain read just before it.
bool AwaitPlainRead() {
  std::printf("@read\n");
  std::fflush(stdout);
  char answer[16];
  return std::fgets(answer, sizeof answer, stdin) != nullptr;
}

constexpr int kUserPauseMs = 500;  // from the finder shown to the click
constexpr int kSettleMs = 300;     // the event loop runs on this long after the click

// Opens the finder from the editor, types `surname` as the only criterion and, after a pause,
// clicks "Cerca"; the milliseconds until the list was shown (-1 when it was not) and its lines.
double SearchAsTheUserDoes(Program& program, const QString& surname, qsizetype* lines) {
  double ms = -1;
  program.desktop.onModal = [&](QDialog& window) {
    auto& finder = static_cast<FinderWindow&>(window);
    auto* cerca = finder.findChild<QPushButton*>(QStringLiteral("btnCerca"));
    auto* criterion = finder.findChild<QLineEdit*>(QStringLiteral("txtCognome"));
    if (!cerca || !criterion) return;
    criterion->setText(surname);
    RunEventLoop(kUserPauseMs);
    if (!AwaitPlainRead()) return;
    ListPaintWatch watch(&finder, finder.list()->viewport());
    const auto start = Clock::now();
    Click(cerca);
    RunEventLoop(kSettleMs);
    if (!watch.listShown) return;
    ms = std::chrono::duration<double, std::milli>(*watch.listShown - start).count();
    *lines = finder.list()->model()->rowCount();
  };
  ShowWithCallerTag<TfrmTrovaClienti>(program.editor, QStringLiteral("clienti"));
  program.desktop.onModal = nullptr;
  return ms;
}

constexpr int kLaterSearches = 3;      // of every record, after the first of the process
constexpr int kSelectiveSearches = 2;  // after those

// The searches of one program run: the first lists every record, a few more do the same, and
// a few look for "ros" in the surname. Each reports its time on the output.
int RunSearches(const QString& path, int records) {
  Program program(path);
  for (int i = 0; i < 1 + kLaterSearches + kSelectiveSearches; ++i) {
    const bool selective = i > kLaterSearches;
    qsizetype lines = 0;
    const double ms =
        SearchAsTheUserDoes(program, selective ? QStringLiteral("ros") : QString(), &lines);
    if (ms < 0 || (!selective && lines != records)) {
      std::fprintf(stderr, "search %d: the list was not shown whole (%lld lines)\n", i,
                   static_cast<long long>(lines));
      return 1;
    }
    std::printf("@%s %.3f %lld\n",
                i == 0      ? "first"
                : selective ? "selective"
                            : "later",
                ms, static_cast<long long>(lines));
    std::fflush(stdout);
  }
  return 0;
}

int RunPick(const QString& path, int records) {
  Program program(path);
  auto* surname = program.editor->findChild<QLineEdit*>(QStringLiteral("txtCognome"));
  if (!surname) return 1;
  std::vector<double> pickMs, settledMs;
  // Lines spread over the list; the median of many rounds, as the machine's other work comes
  // and goes.
  constexpr int kPickRounds = 15;
  for (int round = 0; round < kPickRounds; ++round) {
    const int row = int((round * 2 + 1) * qint64(records) / (2 * kPickRounds));
    QString expected;
    Clock::time_point start;
    std::optional<PaintWatch> watch;
    WithWholeList(program, [&](FinderWindow& finder) {
      expected = finder.list()->model()->index(row, 0).data().toString().left(10).trimmed();
      surname->clear();
      const QPoint at = LinePoint(finder.list(), row);
      FirstClick(finder.list(), at);
      QApplication::processEvents();
      watch.emplace(program.editor->window());
      start = Clock::now();
      SendMouse(finder.list(), QEvent::MouseButtonDblClick, at);
    });
    // The window is closed and freed; whatever is left to paint is painted.
    QApplication::processEvents();
    settledMs.push_back(MsSince(start));
    if (!watch->firstPaint) {
      std::fprintf(stderr, "the editor did not paint the pick\n");
      return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(*watch->firstPaint - start).count();
    watch.reset();
    if (!expected.startsWith(surname->text().left(5)) || surname->text().isEmpty()) {
      std::fprintf(stderr, "the pick showed \"%s\", not \"%s\"\n", qPrintable(surname->text()),
                   qPrintable(expected));
      return 1;
    }
    pickMs.push_back(ms);
    QApplication::processEvents();  // what was left for later
  }
  const double pick = Median(pickMs);
  std::printf(
      "pick from a %d-line list, double click until the editor shows the record: "
      "%.3f ms (goal <= %.1f ms) %s; until the finder is freed as well %.3f ms\n",
      records, pick, kPickGoalMs, Verdict(pick <= kPickGoalMs), Median(settledMs));
  return 0;
}

int RunExport(const QString& path, int records) {
  Program program(path);
  const double before = PeakMiB();
  program.desktop.onModal = [](QDialog& window) {
    static_cast<ExportWindow&>(window).cmdEsportaClick();
  };
  // Each write starts with nothing of another waiting to go to the disk.
  ::sync();
  auto start = Clock::now();
  ShowOnDemand<TfrmExpClienti>(program.editor);
  const double exportMs = MsSince(start);
  const double peak = PeakMiB();
  const QString written = ProgramFile(QStringLiteral("Clienti.xls"));
  // The yardstick: the same bytes through the same safe whole-file write, 1 MiB at a time.
  ::sync();
  start = Clock::now();
  QFile source(written);
  if (!source.open(QIODevice::ReadOnly)) return 1;
  QString reason;
  const bool copied = ReplaceFileWith(
      written + QStringLiteral(".copy"),
      [&](WholeFileWriter& out) {
        std::vector<char> block(1 << 20);
        for (qint64 got; (got = source.read(block.data(), qint64(block.size()))) > 0;)
          if (!out.write(block.data(), got)) return false;
        return true;
      },
      &reason);
  const double writeMs = MsSince(start);
  if (!copied) return 1;
  const qint64 bytes = source.size();
  QFile::remove(written);
  QFile::remove(written + QStringLiteral(".copy"));
  const double ratio = exportMs / writeMs;
  std::printf(
      "export of %d records (%.0f MiB written): %.0f ms, writing the same bytes %.0f ms, "
      "ratio %.2f (goal <= %.1f at 100,000 records) %s; peak memory %.0f MiB (%.0f MiB before "
      "the window)\n",
      records, double(bytes) / (1 << 20), exportMs, writeMs, ratio, kExportGoal,
      records == 100000 ? Verdict(ratio <= kExportGoal) : "-", peak, before);
  std::printf("@export-peak %d %.1f\n", records, peak);
  return 0;
}

int RunEditorMemory(const QString& path, int records) {
  Program program(path);
  double peak = 0;
  WithWholeList(program, [&](FinderWindow& finder) {
    finder.list()->scrollToBottom();
    QApplication::processEvents();
    peak = PeakMiB();
  });
  std::printf(
      "peak memory, customer editor with the %d-line list shown: %.0f MiB "
      "(archive %.0f MiB)\n",
      records, peak, double(QFile(path).size()) / (1 << 20));
  return 0;
}

int RunChild(const QString& what, const QString& folder, int records) {
  const QString path = ArchivePath(folder, records);
  if (what == QLatin1String("search")) return RunSearches(path, records);
  if (what == QLatin1String("pick")) return RunPick(path, records);
  if (what == QLatin1String("export")) return RunExport(path, records);
  if (what == QLatin1String("editor")) return RunEditorMemory(path, records);
  return 2;
}

// Runs one measure in a child; its report goes to the output, the peak of an export is kept.
bool Child(const QString& what, const QString& folder, int records, double* exportPeak) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {what, folder, QString::number(records)});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) {
    std::printf("%s at %d records failed\n", qPrintable(what), records);
    return false;
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("@export-peak")) {
      if (exportPeak) *exportPeak = line.split(' ').value(2).toDouble();
    } else if (!line.isEmpty()) {
      std::printf("%s\n", line.constData());
    }
  }
  std::fflush(stdout);
  return true;
}

// Every search has a plain read of the file in the parent just before it: a fresh program run
// per round, whose first search pays every cost a run pays once, then its later searches.
constexpr int kSearchRuns = 7;

bool SearchRuns(const QString& folder, int records) {
  const QString path = ArchivePath(folder, records);
  std::vector<double> readMs, firstMs, laterMs, selectiveMs;
  long long found = 0;
  PlainRead(path);  // warms the file cache
  for (int run = 0; run < kSearchRuns; ++run) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("search"), folder, QString::number(records)});
    bool ok = child.waitForStarted(-1);
    const auto answer = [&] {
      while (child.canReadLine()) {
        const QList<QByteArray> words = child.readLine().trimmed().split(' ');
        if (words[0] == "@read") {
          const auto start = Clock::now();
          ok = PlainRead(path) != -1 && ok;
          readMs.push_back(MsSince(start));
          child.write("go\n");
          child.waitForBytesWritten(-1);
        } else if (words.size() == 3) {
          const double ms = words[1].toDouble();
          if (words[0] == "@first") firstMs.push_back(ms);
          if (words[0] == "@later") laterMs.push_back(ms);
          if (words[0] == "@selective") {
            selectiveMs.push_back(ms);
            found = words[2].toLongLong();
          }
        }
      }
    };
    while (ok && child.waitForReadyRead(-1)) answer();
    answer();
    child.waitForFinished(-1);
    if (!ok || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      std::printf("search at %d records failed\n", records);
      return false;
    }
  }
  const double read = Median(readMs);
  std::printf(
      "search of %d records (%.0f MiB), from the click on \"Cerca\" until the list is drawn, "
      "median of %d program runs, against a plain read in 1 MiB blocks just before each\n",
      records, double(QFile(path).size()) / (1 << 20), kSearchRuns);
  std::printf("  plain read:                       %8.1f ms\n", read);
  const auto report = [read](const char* what, const std::vector<double>& ms, double goal) {
    const double ratio = Median(ms) / read;
    std::printf("  %-33s%8.1f ms  ratio %.2f (goal <= %.1f) %s; from %.1f to %.1f ms\n", what,
                Median(ms), ratio, goal, Verdict(ratio <= goal),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
  };
  report("every record, first of the run:", firstMs, kAllGoal);
  report("every record, later searches:", laterMs, kAllGoal);
  const QByteArray selective = QStringLiteral("\"ros\" in Cognome (%1 lines):").arg(found).toUtf8();
  report(selective.constData(), selectiveMs, kSelectiveGoal);
  std::fflush(stdout);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4) {
    RuntimeFolderForRun runtime;
    QApplication app(argc, argv);
    return RunChild(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                    QString::fromLocal8Bit(argv[3]).toInt());
  }
  QCoreApplication app(argc, argv);
  // Only some sizes when asked: `bench_list_speed 100000`.
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
  if (sizes.empty()) sizes.assign(std::begin(kSizes), std::end(kSizes));
  // Growing 300,000 records one at a time takes minutes: MOVIRA_BENCH_ARCHIVES names a folder
  // where the grown archives are kept for the next run.
  const QString kept = QString::fromLocal8Bit(qgetenv("MOVIRA_BENCH_ARCHIVES"));
  QTemporaryDir temporary(QDir::currentPath() + QStringLiteral("/bench-lists-XXXXXX"));
  if (kept.isEmpty() && !temporary.isValid()) return 1;
  const QString folder = kept.isEmpty() ? temporary.path() : kept;
  double peak100 = 0, peak300 = 0;
  bool ok = true;
  for (int records : sizes) {
    const QString path = ArchivePath(folder, records);
    if (QFileInfo(path).size() != qint64(records) * kCustomerLayout.size()) {
      QFile::remove(path);
      const auto start = Clock::now();
      if (!GrowArchive(path, records)) return 1;
      std::printf("== %d customers, grown one record at a time in %.1f s\n", records,
                  MsSince(start) / 1000);
    } else {
      std::printf("== %d customers, grown one record at a time by an earlier run\n", records);
    }
    std::fflush(stdout);
    double peak = 0;
    ok = SearchRuns(folder, records) && ok;
    ok = Child(QStringLiteral("pick"), folder, records, nullptr) && ok;
    ok = Child(QStringLiteral("export"), folder, records, &peak) && ok;
    if (records == 100000) {
      peak100 = peak;
      ok = Child(QStringLiteral("editor"), folder, records, nullptr) && ok;
    }
    if (records == 300000) peak300 = peak;
  }
  if (peak100 > 0 && peak300 > 0)
    std::printf("export peak memory at 300,000 against 100,000: %.2f (goal <= %.2f) %s\n",
                peak300 / peak100, kExportMemoryGoal,
                Verdict(peak300 / peak100 <= kExportMemoryGoal));
  return ok ? 0 : 1;
}

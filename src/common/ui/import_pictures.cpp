/*
 * Finds a button's picture by window and component name in a constant table and turns its bare
 * name into a resource path. FieldButtonPicture lets IsImportButton decide by name alone, sends
 * imports to ImportPicturePath and takes the caller's picture for other buttons. Contradictory
 * setup ends in qFatal, so a caller gets no empty path for an import.
 */
#include "common/ui/import_pictures.h"

#include <QRegularExpression>

#include "common/ui/module_frame.h"

namespace {

// A green arrow pointing left, at the field the import fills: an import from another archive.
// The buttons that write the present moment show a calendar or a clock.
constexpr char kArrow[] = "imp_freccia";
constexpr const char* kToday = kTodayPicture;
constexpr const char* kNow = kNowPicture;

// Component names repeat between windows (`impCliente` stands in four), so only window and
// component together identify a row.
const ImportPicture kImportPictures[] = {
    {"frmFlotta", "impAutomezzo", kArrow},
    {"frmContrattiNSC", "impCliente", kArrow},
    {"frmContrattiNSC", "impVeicolo", kArrow},
    {"frmContrattiNSC", "impTariffa", kArrow},
    {"frmPrenotazioni", "impRitiro", kNow},
    {"frmPrenotazioni", "impVeicolo", kArrow},
    {"frmPrenotazioni", "impCliente", kArrow},
    {"frmPrenotazioni", "impRiconsegna", kNow},
    {"frmPreventivi", "impCliente", kArrow},
    {"frmPreventivi", "impOggi", kToday},
    {"frmPreventivi", "impMag", kArrow},
    {"frmDDT", "impCliente", kArrow},
    {"frmDDT", "impOggi", kToday},
    {"frmDDT", "impMag", kArrow},
    {"frmDatiTrasporto", "impOraPartenza", kNow},
    {"frmDatiTrasporto", "impOraConsegna", kNow},
};

}  // namespace

std::span<const ImportPicture> ImportPictures() { return kImportPictures; }

// The capital after the prefix tells a button from an ordinary word: `impMag` passes, `importo`
// fails. The size test must precede at(3), which needs a valid index.
bool IsImportButton(const QString& component) {
  return component.startsWith(QLatin1String("imp")) && component.size() > 3 &&
         component.at(3).isUpper();
}

QString ImportPicturePath(const QString& window, const QString& component) {
  // The row imports share one entry.
  static const QRegularExpression kRow(QStringLiteral("^impMag\\d\\d$"));
  // `impMag07` is looked up as `impMag`; `impMag7`, with one digit, keeps its name and matches no
  // row.
  const QString key = kRow.match(component).hasMatch() ? QStringLiteral("impMag") : component;
  for (const ImportPicture& p : kImportPictures)
    if (window == QLatin1String(p.window) && key == QLatin1String(p.component))
      return PicturePath(QString::fromUtf8(p.picture));
  qFatal("No picture for the import %s of %s", qPrintable(component), qPrintable(window));
}

QString FieldButtonPicture(const QString& window, const char* component, const char* picture) {
  const QString name = QString::fromUtf8(component);
  if (!IsImportButton(name)) return picture ? PicturePath(QString::fromUtf8(picture)) : QString();
  if (picture)
    qFatal("The import %s of %s names a picture of its own", component, qPrintable(window));
  return ImportPicturePath(window, name);
}

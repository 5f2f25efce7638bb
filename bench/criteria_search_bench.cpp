// The customer search over a large archive against a plain read of the same file, and the pick
// of a listed customer. 100,000 customer records are written into a temporary folder; each
// round reads the file in 1 MiB blocks, then searches it with one criterion; the medians are
// compared. A pick is timed over many picks of lines spread through the list.
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/criteria_search.h"
#include "common/record.h"
#include "customers/customer_list_line.h"
#include "customers/customer_record.h"

namespace {
constexpr int kRecords = 100000;
constexpr int kRounds = 7;
// An even count, so the median pick is the mean of the two middle times, while the odd number of
// rounds gives one middle time.
constexpr int kPicks = 500;
constexpr double kSearchGoal = 3.0;  // times the plain read
constexpr double kPickGoalMs = 1.0;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's times in the order they were measured. The
// list must not be empty. With 7 values it returns values[3]; with 500, the mean of values[249]
// and values[250].
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every field is derived from the record number alone, so each run searches the same archive.
// Returns false when the file cannot be opened or a write comes up short.
bool WriteArchive(const QString& path) {
  const char* const surnames[] = {"Rossi", "Bianchi",  "Esposito", "Romano",   "Colombo",
                                  "Ricci", "Marino",   "Greco",    "Bruno",    "Gallo",
                                  "Conti", "De Luca",  "Mancini",  "Costa",    "Giordano",
                                  "Rizzo", "Lombardi", "Moretti",  "Barbieri", "Del Rosso"};
  const char* const names[] = {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo"};
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  RecordBuffer record(kCustomerLayout);
  QByteArray chunk;
  for (int i = 0; i < kRecords; ++i) {
    // One buffer serves all the records, so it is zeroed before each customer is filled in.
    record.bytes().fill('\0');
    record.setText("Cognome", QString::fromUtf8(surnames[i % 20]) + QString::number(i % 97));
    record.setText("Nome", QString::fromUtf8(names[i % 7]));
    record.setText("Recapito", QStringLiteral("333 %1").arg(1000000 + i));
    // The number is padded to three digits to keep the code at 16 characters: record 7 gets
    // RSSMRA80A01H007U, and so does record 1007.
    record.setText("CodFisc",
                   QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
    record.setText("TipoPat", QStringLiteral("B"));
    record.setText("ComuneRes", QStringLiteral("Roma"));
    record.setText("Note", QStringLiteral("Cliente numero %1, nessuna nota particolare").arg(i));
    record.setText("Ricontatta", YesNoText(i % 10 == 0));
    chunk += record.bytes();
    // Records are gathered and written in pieces of just over 8 MiB, which avoids a write per
    // record without holding the whole archive in memory.
    if (chunk.size() > (8 << 20)) {
      if (file.write(chunk) != chunk.size()) return false;
      chunk.clear();
    }
  }
  // Writes what is left since the last full piece; with nothing left, 0 equals 0 and the result is
  // still true.
  return file.write(chunk) == chunk.size();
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
    // Adds only the last byte of each block, which uses the data at almost no cost beyond the read
    // itself.
    sum += block[std::size_t(got - 1)];
  }
  ::close(fd);
  return sum;
}
}  // namespace

int main() {
  // Removes the folder and the archive in it when main returns, on the early error returns too.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  const QString path = folder.filePath(QStringLiteral("Clienti.pro"));
  if (!WriteArchive(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }

  // The search and the picks share this one line description, so a listed entry is looked up with
  // the columns it was listed with.
  const ListLine line(kCustomerLayout, CustomerLineColumns("Note"));
  const std::vector<Criterion> criteria = {{QStringLiteral("ros"), "Cognome"}};
  // One unmeasured round each warms the file cache.
  PlainRead(path);
  ListResult result = CriteriaSearch(path, kCustomerLayout, criteria, line);
  // An empty list is refused here because the picks below index into it.
  if (!result.ok || result.entries.empty()) {
    std::fprintf(stderr, "the search failed\n");
    return 1;
  }
  std::vector<double> readTimes, searchTimes;
  // Read and search alternate within a round, so a change in the machine's load falls on both
  // sides of the ratio.
  for (int round = 0; round < kRounds; ++round) {
    auto start = Clock::now();
    if (PlainRead(path) == -1) return 1;
    readTimes.push_back(MsSince(start));
    start = Clock::now();
    // Replaces the previous round's result; the list of the last round is the one the picks use.
    result = CriteriaSearch(path, kCustomerLayout, criteria, line);
    searchTimes.push_back(MsSince(start));
  }

  std::vector<double> pickTimes;
  for (int i = 0; i < kPicks; ++i) {
    // Spaces the picks evenly: with 10,000 entries, pick 1 takes entry 20 and pick 499 takes entry
    // 9980. With fewer than 500 entries some are picked more than once, but the index stays below
    // the size.
    const ListEntry& chosen = result.entries[std::size_t(i) * result.entries.size() / kPicks];
    const auto start = Clock::now();
    const std::optional<PickedRecord> picked = PickByListLine(path, line, chosen);
    pickTimes.push_back(MsSince(start));
    // Checked after the time is taken, so the check is not part of the figure. The pick must lead
    // back to the very record the search listed.
    if (!picked || picked->index != chosen.record) {
      std::fprintf(stderr, "a pick found the wrong record\n");
      return 1;
    }
  }

  const double read = Median(readTimes);
  const double search = Median(searchTimes);
  const double pick = Median(pickTimes);
  // The ratio of the two medians, not the median of the ratios of each round.
  const double ratio = search / read;
  std::printf("customer search over %d records (%.0f MiB), median of %d rounds:\n", kRecords,
              double(QFile(path).size()) / (1 << 20), kRounds);
  std::printf("  plain read in 1 MiB blocks:        %8.1f ms\n", read);
  std::printf("  search \"ros\" in Cognome (%zu found): %8.1f ms\n", result.entries.size(), search);
  // A missed goal is only printed; the exit code is still 0.
  std::printf("  ratio: %.2f (goal: <= %.1f) %s\n", ratio, kSearchGoal,
              ratio <= kSearchGoal ? "met" : "NOT met");
  std::printf("  pick of a listed customer, median of %d: %.3f ms (goal: <= %.1f ms) %s\n", kPicks,
              pick, kPickGoalMs, pick <= kPickGoalMs ? "met" : "NOT met");
  return 0;
}

/*
 * Checks how shell targets turn into URLs, and that opening one hands it to the desktop without a
 * message.
 */
#include <gtest/gtest.h>

#include "common/shell_target.h"
#include "common/ui/dialogs/open_url.h"
#include "support/fake_desktop.h"

namespace {

TEST(ShellOpen, TargetsBecomeUrls) {
  struct Case {
    QString target;
    QUrl url;
  };
  // Paths become file URLs, losing surrounding quotes but keeping inner spaces; an empty target,
  // or quotes around nothing, gives an empty QUrl.
  const Case cases[] = {
      {"\"/opt/Movira con spazi/Guida.pdf\"",
       QUrl::fromLocalFile("/opt/Movira con spazi/Guida.pdf")},
      {"/opt/Movira/Clienti.xls", QUrl::fromLocalFile("/opt/Movira/Clienti.xls")},
      {"https://www.movira.example/", QUrl("https://www.movira.example/")},
      {"mailto:mario%40esempio.it?subject=Noleggio%20%26%20altro",
       QUrl("mailto:mario%40esempio.it?subject=Noleggio%20%26%20altro")},
      {"", QUrl()},
      {"\"\"", QUrl()},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellTargetUrl(c.target), c.url) << c.target.toStdString();
}

TEST(ShellOpen, GoesThroughTheDesktopAndReportsNothing) {
  FakeDesktop desktop;
  TMisc::Open("\"/tmp/manca.pdf\"");
  // The quotes are still there: Open passes the target on as given.
  EXPECT_EQ(desktop.opened, QStringList{"\"/tmp/manca.pdf\""});
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace

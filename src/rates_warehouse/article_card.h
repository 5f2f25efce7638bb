#pragma once
// The warehouse editor's card "SCHEDA ARTICOLO": printed or saved as "Articolo.pdf" from what
// the editor shows. Each reports its own failure and returns false.

// The editor's print and PDF commands (cmdStampaClick, cmdPDFClick).
bool PrintArticleCard();
bool ExportArticleCardPdf();

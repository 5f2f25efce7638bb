#pragma once
// The customer editor's card "SCHEDA ANAGRAFICA CLIENTE": printed, previewed or saved as
// "Cliente.pdf" from what the editor shows. Each reports its own failure and returns false.

// The editor's print, preview and PDF commands (cmdStampaClick, cmdAnteprimaClick, cmdPDFClick).
bool PrintCustomerCard();
bool PreviewCustomerCard();
bool ExportCustomerCardPdf();

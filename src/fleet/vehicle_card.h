#pragma once
// The fleet editor's card "SCHEDA AUTOMEZZO": printed, previewed or saved as "Automezzo.pdf"
// from what the editor shows. Each reports its own failure and returns false.

// The editor's print, preview and PDF commands (cmdStampaClick, cmdAnteprimaClick, cmdPDFClick).
bool PrintVehicleCard();
bool PreviewVehicleCard();
bool ExportVehicleCardPdf();

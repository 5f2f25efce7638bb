#pragma once
// The rate editor's card "SCHEDA TARIFFA NOLEGGIO VEICOLO", printed from what the editor shows.
// It has no preview and no PDF. Reports its own failure and returns false.
bool PrintRateCard();

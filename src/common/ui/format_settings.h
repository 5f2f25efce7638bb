#pragma once
// Program-wide format: dates "dd/mm/yyyy", decimal comma. Every window sets it when it is
// made, so it holds from start-up whichever window comes first.
void ApplyFormatSettings();

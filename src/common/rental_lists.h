#pragma once
// The design-time items of the combo edits that the fleet, the rates and the contracts share:
// vehicle types, fuels and rate types, in list order. Any other typed text is kept as well.

inline constexpr const char* kVehicleTypes[] = {
    "Autobus",   "Autocarro",      "Autovettura", "Camper",    "Ciclomotore",
    "Furgoncino", "Furgone",       "Imbarcazione", "Mezzo agricolo", "Motocarro",
    "Motociclo", "Motoscafo",      "Natante",     "Rimorchio", "Roulotte",
    "Scooter",   "Trattore",       "Veicolo edile", "Yacht"};

inline constexpr const char* kFuels[] = {"Benzina", "Diesel", "Elettricità",
                                         "GPL",     "Ibrida", "Metano"};

inline constexpr const char* kRateTypes[] = {"Oraria",      "Giornaliera", "Weekend",
                                             "Settimanale", "Mensile",     "Chilometrica"};

#pragma once
// The lists of vehicle types and fuels that the fleet, the contracts and the rates offer in
// their combo fields.

inline constexpr const char* kVehicleTypes[] = {
    "Autobus",    "Autocarro", "Autovettura",   "Camper",         "Ciclomotore",
    "Furgoncino", "Furgone",   "Imbarcazione",  "Mezzo agricolo", "Motocarro",
    "Motociclo",  "Motoscafo", "Natante",       "Rimorchio",      "Roulotte",
    "Scooter",    "Trattore",  "Veicolo edile", "Yacht"};
inline constexpr const char* kFuels[] = {"Benzina", "Diesel", "Elettricità",
                                         "GPL",     "Ibrida", "Metano"};

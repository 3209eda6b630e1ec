#pragma once

class KVBaza;

// "Sprawdź i napraw wewnętrzną stukturę bazy danych": default pictures that
// name no multimedia item are cleared, citations of missing sources are
// removed with their links, and the citation lists of sources, persons and
// unions keep only existing citations. True when anything was repaired; the
// database is then marked changed so the repair is not lost at closing.
bool NaprawStruktureBazy(KVBaza& baza);

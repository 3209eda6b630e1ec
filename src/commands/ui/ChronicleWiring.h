#pragma once

#include "reports/ui/TFormKronika.h"

// The chronicle window's services: the data-scope dialog of its profile and
// the group photos' own PDF output for its group-photo chapter.
ChronicleWindowServices UslugiOknaKroniki();

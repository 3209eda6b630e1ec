#pragma once

#include "model/UserFieldNames.h"

namespace datafile {

using ::UserFieldNames;

} // namespace datafile

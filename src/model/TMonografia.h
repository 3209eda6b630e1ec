#pragma once

// One entry of the monograph registry. The database only holds and clears
// the entries here; their fields come with the data services.
struct TMonografia
{
};

#pragma once

#include <type_traits>
#include <utility>

#include "editors/ui/EditorsServices.h"

// The editors' windows made once for the run copy their services when they
// are first made, whichever test makes them. So this test program hands over,
// before any window exists, services that lead to the fake a test sets here
// for the moment (FakeEditorsServices), else to the editors' own.
inline EditorsServices& FakeEditorsServices()
{
    static EditorsServices fakes;
    return fakes;
}

// The fakes set for one test, cleared again when it ends.
class FakeEditorsScope
{
public:
    FakeEditorsScope() = default;
    FakeEditorsScope(const FakeEditorsScope&) = delete;
    FakeEditorsScope& operator=(const FakeEditorsScope&) = delete;
    ~FakeEditorsScope() { FakeEditorsServices() = EditorsServices(); }
    EditorsServices* operator->() { return &FakeEditorsServices(); }
};

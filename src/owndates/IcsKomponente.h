// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A libical component with its owner: freed with everything below it when the
// owner goes, for the reader of the own dates and the iCalendar export alike.
#include <libical/ical.h>

#include <memory>

struct IcsFrei {
    void operator()(icalcomponent* k) const { icalcomponent_free(k); }
};
using IcsKomponente = std::unique_ptr<icalcomponent, IcsFrei>;

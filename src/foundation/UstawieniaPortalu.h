#pragma once

#include <QString>

// [Services] PortalHost: the portal's upload service, a host name without a
// scheme (a port after ":" allowed); every request goes over https and an
// empty host sends nothing. Stored with the other service hosts.
namespace UstawieniaGlobalne {
extern QString PortalServiceHost;
} // namespace UstawieniaGlobalne

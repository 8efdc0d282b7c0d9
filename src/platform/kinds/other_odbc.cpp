// Any other ODBC source: its driver's ways are not known, its names are quoted for their
// characters alone, and its literals are the standard ones.
#include "platform/kinds/kind.h"

namespace platform::kinds
{

const Kind& otherOdbcKind()
{
    static const Kind kind{.id = KindId::other, .name = QStringLiteral("ODBC")};
    return kind;
}

} // namespace platform::kinds

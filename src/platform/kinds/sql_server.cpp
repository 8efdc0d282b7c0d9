// SQL Server, through FreeTDS.
#include "platform/kinds/kind.h"

namespace platform::kinds
{

const Kind& sqlServerKind()
{
    static const Kind kind{
        .id = KindId::sqlServer,
        .name = QStringLiteral("SQL Server"),
        .driverPackage = QStringLiteral("tdsodbc"),
        .recognition = {.dbmsPart = QStringLiteral("SQL Server"), .providers = {QStringLiteral("SQLOLEDB")}},
        .traits = {},
        .onDemandKeywords = {},
        .opening = {},
        .provider = {QStringLiteral("sqloledb"),
                     QStringLiteral(
                         "DRIVER={FreeTDS};Server=%source%;Database=%catalog%;UID=%user%;PWD=%password%;")},
        // Its reserved words are not listed: its names are quoted for their characters alone.
        .dialect = {.literals = LiteralSyntax::sqlServer, .comparesLongBinary = false},
    };
    return kind;
}

} // namespace platform::kinds

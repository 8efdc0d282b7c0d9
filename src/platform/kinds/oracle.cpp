// Oracle, through the data source an Oracle page's string names.
#include "platform/kinds/kind.h"

namespace platform::kinds
{

const Kind& oracleKind()
{
    static const Kind kind{
        .id = KindId::oracle,
        .name = QStringLiteral("Oracle"),
        .recognition = {.dbmsNames = {QStringLiteral("Oracle")}, .providers = {QStringLiteral("MSDAORA")}},
        .traits = {},
        .onDemandKeywords = {},
        .opening = {},
        .provider = {QStringLiteral("msdaora"), QStringLiteral("DSN=%source%;UID=%user%;PWD=%password%;")},
        // Its reserved words are not listed: its names are quoted for their characters alone.
        .dialect = {.literals = LiteralSyntax::oracle, .comparesLongBinary = false},
    };
    return kind;
}

} // namespace platform::kinds

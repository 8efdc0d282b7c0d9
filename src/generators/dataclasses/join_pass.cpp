#include "generators/dataclasses/join_pass.h"

#include "generators/common/column_discovery.h"
#include "generators/dataclasses/fk_work_list.h"

namespace generators::dataclasses
{

void forEachJoin(RunContext& ctx, ModuleFile& file, bool withRowLimit,
                 const std::function<void(const JoinPair& join)>& writeJoin)
{
    forEachChosenTable(ctx, [&](const QString& child) {
        const Relations relations = relationsOf(ctx.fk_rows, child, /*withChildren=*/false);
        if (relations.linked)
            writeLineTable(file, kJoinSectionHead, {});
        for (const KeyRelation& key : joinKeys(ctx.fk_rows, child, relations.parents)) {
            const QString& parent = key.other;
            JoinPair join{child, parent, key.member, key.entries, {}, {}};
            join.childColumns = discoverColumns(ctx, DataControlId::data3, child, withRowLimit);
            join.parentColumns = discoverColumns(ctx, DataControlId::data4, parent, withRowLimit);
            writeJoin(join);
        }
    });
}

} // namespace generators::dataclasses

#pragma once
// The catalogue of an Access file read with MDBTools' library, in the reader of Access files
// alone: columns, keys, indexes and relationships, with the one map of the file's column
// types to the codes Jet's provider reports, which every answer of the reader uses.

#include "platform/ado/access_catalogue.h"

#include <mdbtools.h>

namespace platform::ado
{

// The type of a Date/Time Extended column (Access 2019 and later), which the library names not.
inline constexpr int kMdbExtendedDateTime = 0x14;

// The file's type of a column's values: for a calculated column (ACE 2010 and later), the type
// of its expression's result, which the row stores; the column's own type otherwise.
int valueType(const MdbColumn& column);
// Whether the column is calculated: the row stores the result after a header of its own.
bool isCalculated(const MdbColumn& column);

// The type code Jet's provider reports for a column of the file, from its value type.
int accessColumnType(const MdbColumn& column);

// Reads the catalogue of the Access file at `path`; a file the library cannot read gives
// the reason.
Status readAccessCatalogue(const QString& path, AccessCatalogue* out);

} // namespace platform::ado

// Writes a copy of a System.Data reference assembly without its System.Data.OleDb
// namespace: Mono's own carries OleDb types that VB then calls ambiguous beside the serve
// stage's stand-in. The pages are compiled against the copy and run against the real one.
// Usage: StripOleDb <System.Data.dll> <copy>

using System;
using System.Linq;
using Mono.Cecil;

static class StripOleDb
{
    static int Main(string[] args)
    {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: StripOleDb <System.Data.dll> <copy>");
            return 2;
        }
        ModuleDefinition module = ModuleDefinition.ReadModule(args[0]);
        foreach (TypeDefinition type in module.Types.Where(t => t.Namespace == "System.Data.OleDb").ToList())
            module.Types.Remove(type);
        foreach (ExportedType type in module.ExportedTypes.Where(t => t.Namespace == "System.Data.OleDb").ToList())
            module.ExportedTypes.Remove(type);
        module.Write(args[1]);
        return 0;
    }
}

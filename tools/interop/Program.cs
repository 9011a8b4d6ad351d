// Test helper: writes saved games with the standard formatter and prints saved games it reads.
//   write <case> <file>     a game case of GameCases, or a general case of GeneralCases ("general-...")
//   dump <file>             prints the GameData in the file (GameDump), exit code 1 when it cannot be read
// The old-version builds (V150, V161) only write their own case.
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class Program
{
    static int Write(string name, string path)
    {
#if V150 || V161
        object graph = GameCases.Make(name);
#else
        object graph = name.StartsWith("general-") ? GeneralCases.Make(name) : GameCases.Make(name);
#endif
        if (graph == null)
        {
            Console.Error.WriteLine("unknown case " + name);
            return 2;
        }
        var formatter = new BinaryFormatter();
        using (var file = File.Create(path)) formatter.Serialize(file, graph);
        return 0;
    }

#if !V150 && !V161
    static int Dump(string path)
    {
        try
        {
            using (var file = File.OpenRead(path))
            {
                var data = (GameData)new BinaryFormatter().Deserialize(file);
                GameDump.Write(Console.Out, data);
            }
            return 0;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("cannot read " + path + ": " + e.Message);
            return 1;
        }
    }
#endif

    public static int Main(string[] args)
    {
        if (args.Length == 3 && args[0] == "write") return Write(args[1], args[2]);
#if !V150 && !V161
        if (args.Length == 2 && args[0] == "dump") return Dump(args[1]);
#endif
        Console.Error.WriteLine("usage: write <case> <file> | dump <file>");
        return 2;
    }
}

// Test helper: writes saved games with the standard formatter and prints saved games it reads.
//   write <case> <file>     a game case of GameCases, or a general case of GeneralCases ("general-...")
//   dump <file>             prints the GameData in the file (GameDump), exit code 1 when it cannot be read
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class Program
{
    static int Write(string name, string path)
    {
        object graph = name.StartsWith("general-") ? GeneralCases.Make(name) : GameCases.Make(name);
        if (graph == null)
        {
            Console.Error.WriteLine("unknown case " + name);
            return 2;
        }
        var formatter = new BinaryFormatter();
        formatter.Binder = new OldNamesBinder();
        using (var file = File.Create(path)) formatter.Serialize(file, graph);
        return 0;
    }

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

    public static int Main(string[] args)
    {
        if (args.Length == 3 && args[0] == "write") return Write(args[1], args[2]);
        if (args.Length == 2 && args[0] == "dump") return Dump(args[1]);
        Console.Error.WriteLine("usage: write <case> <file> | dump <file>");
        return 2;
    }
}

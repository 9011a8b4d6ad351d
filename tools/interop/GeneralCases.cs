// Object graphs beyond the saved game, so the C++ reader and writer meet every record kind the standard
// formatter produces: every primitive, boxed values, strings shared and repeated, all array shapes, null runs,
// value types inside value types, and references that point back up the graph.
using System;
using System.Collections.Generic;

public enum Colour : byte { red = 1, green = 2 }

[Serializable]
public struct Inner
{
    public short s;
    public Colour colour;
}

[Serializable]
public struct Outer
{
    public Inner inner;
    public Inner[] inners;
    public string label;
}

[Serializable]
public class Node
{
    public string name;
    public Node parent;
    public List<Node> children = new List<Node>();
    public object tag;
}

[Serializable]
public class Primitives
{
    public bool b = true;
    public byte u8 = 200;
    public sbyte i8 = -100;
    public char c = '\u00e9';
    public short i16 = -12345;
    public ushort u16 = 54321;
    public int i32 = -123456789;
    public uint u32 = 3000000000;
    public long i64 = -1234567890123456789;
    public ulong u64 = 12345678901234567890;
    public float f = 3.25f;
    public double d = -1e300;
    public decimal m = -79228162514264337593543950335m;
    public decimal small = 0.001m;
    public DateTime when = new DateTime(2021, 3, 4, 5, 6, 7, DateTimeKind.Utc);
    public TimeSpan span = TimeSpan.FromMilliseconds(-1500);
    public string text = "caf\u00e9 \u00fcber \u4e2d\u6587";
    public string empty = "";
    public string missing;
}

[Serializable]
public class Arrays
{
    public int[] ints = { 1, -2, 3 };
    public byte[] bytes = { 0, 255, 7 };
    public char[] chars = { 'a', '\u00e9', '\u4e2d' };
    public double[] doubles = { 0.5, -0.25 };
    public bool[] flags = { true, false, true };
    public decimal[] decimals = { 1.5m, -2m };
    public DateTime[] dates = { new DateTime(2000, 1, 1) };
    public TimeSpan[] spans = { TimeSpan.FromSeconds(1), TimeSpan.Zero };
    public string[] strings;
    public object[] objects;
    public int[,] grid = { { 1, 2, 3 }, { 4, 5, 6 } };
    public string[,] names = { { "a", null }, { null, "a" } };
    public int[][] jagged = { new[] { 1 }, null, new int[0] };
    public Inner[] inners = { new Inner { s = 1, colour = Colour.red }, new Inner { s = 2, colour = Colour.green } };
    public object offset = Array.CreateInstance(typeof(int), new[] { 3 }, new[] { 5 });
    public object offsetGrid = Array.CreateInstance(typeof(string), new[] { 2, 2 }, new[] { 1, -1 });
    public int[] none = new int[0];
    public Node[] manyNulls = new Node[600];
}

[Serializable]
public class Everything
{
    public Primitives primitives = new Primitives();
    public Arrays arrays = new Arrays();
    public Outer outer;
    public object boxedInt = 42;
    public object boxedOuter;
    public object boxedString = "shared";
    public string sameString = "shared";
    public Node tree;
    public List<int> numbers = new List<int> { 5, 6, 7 };
    public List<string> words = new List<string>(8) { "x", null, "y" };
    public Colour colour = Colour.green;
}

public static class GeneralCases
{
    static Node Tree()
    {
        var root = new Node { name = "root", tag = 1.5 };
        for (int i = 0; i < 3; i++)
        {
            var child = new Node { name = "child", parent = root, tag = i % 2 == 0 ? (object)"even" : i };
            root.children.Add(child);
            child.children.Add(new Node { name = "leaf", parent = child, tag = root });
        }
        return root;
    }

    static Everything MakeEverything()
    {
        var e = new Everything();
        e.arrays.strings = new[] { "one", null, null, "one", e.sameString, "" };
        var objects = new object[300];
        objects[0] = 7;
        objects[1] = "seven";
        objects[2] = new Inner { s = 7, colour = Colour.red };
        objects[3] = e.arrays.ints;
        objects[4] = 'q';
        objects[5] = 2.5m;
        objects[299] = objects;
        e.arrays.objects = objects;
        var offsetGrid = (Array)e.arrays.offsetGrid;
        offsetGrid.SetValue("tl", 1, -1);
        offsetGrid.SetValue("br", 2, 0);
        var offset = (Array)e.arrays.offset;
        offset.SetValue(50, 5);
        offset.SetValue(70, 7);
        e.arrays.manyNulls[1] = new Node { name = "lonely" };
        e.arrays.manyNulls[599] = e.arrays.manyNulls[1];
        e.outer = new Outer { inner = new Inner { s = -3, colour = Colour.green },
                              inners = new[] { new Inner { s = 9 } }, label = "outer" };
        e.boxedOuter = e.outer;
        e.tree = Tree();
        return e;
    }

    public static object Make(string name)
    {
        switch (name)
        {
            case "general-everything": return MakeEverything();
            case "general-tree": return Tree();
            case "general-strings": return new[] { "a", "b", "a", null, "b" };
            case "general-list": return new List<Node> { new Node { name = "n" }, null };
            default: return null;
        }
    }
}

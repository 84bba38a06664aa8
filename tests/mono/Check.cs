// The reference serializer's side of the cross-check.
//   roundtrip IN OUT   read IN, print every member as "path=value", write the graph to OUT
//   fresh DIR          write each of the six files with fresh records (null texts included)
//   specials DIR       write graphs our records never make: null runs, shared objects,
//                      enumeration arrays, boxed values
using System;
using System.Collections;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public class Lineup {
  public DamageType[] weaknesses;
  public Rarity[] rarities;
  public object[] mixed;
  public string[] names;
  public Minion[] slots;
  public int[] empty;
}

public static class Check {
  static void Write(string path, object graph) {
    using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, graph);
  }

  static string Text(string s) {
    if (s == null) return "null";
    var sb = new StringBuilder("\"");
    foreach (byte b in Encoding.UTF8.GetBytes(s)) sb.Append(b.ToString("x2"));
    return sb.Append('"').ToString();
  }

  static string Scalar(object v) {
    if (v == null) return "null";
    if (v is string) return Text((string)v);
    if (v is bool) return (bool)v ? "true" : "false";
    if (v is float) return "f" + BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0);
    if (v is Enum) return Convert.ToInt32(v).ToString();
    return Convert.ToString(v, System.Globalization.CultureInfo.InvariantCulture);
  }

  static void Dump(object o, string prefix, StringBuilder outText) {
    foreach (var f in o.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public)) {
      object v = f.GetValue(o);
      string path = prefix + f.Name;
      if (v is Array) {
        var items = new ArrayList();
        foreach (object item in (Array)v) items.Add(Scalar(item));
        outText.Append(path).Append("=[").Append(string.Join(",", (string[])items.ToArray(typeof(string)))).Append("]\n");
      } else if (v != null && !(v is string) && !v.GetType().IsPrimitive && !(v is Enum)) {
        Dump(v, path + ".", outText);
      } else {
        outText.Append(path).Append('=').Append(Scalar(v)).Append('\n');
      }
    }
  }

  static Minion SomeMinion(int id, string name) {
    return new Minion { ID = id, name = name, damageType = DamageType.fire, rarity = Rarity.epic };
  }

  public static int Main(string[] args) {
    if (args.Length == 3 && args[0] == "roundtrip") {
      object graph;
      using (var f = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(f);
      var text = new StringBuilder();
      if (graph is Array) {
        int i = 0;
        foreach (object item in (Array)graph) Dump(item, "[" + (i++) + "].", text);
      } else {
        Dump(graph, "", text);
      }
      Console.Out.Write(text.ToString());
      Write(args[2], graph);
      return 0;
    }
    if (args.Length == 2 && args[0] == "fresh") {
      Write(Path.Combine(args[1], "player.dat"), new Player());
      Write(Path.Combine(args[1], "meta.dat"), new Achievement[] { new Achievement(), new Achievement() });
      Write(Path.Combine(args[1], "upgrade.dat"), new DungeonUpgrade[] { new DungeonUpgrade(), new DungeonUpgrade() });
      Write(Path.Combine(args[1], "currentBoard.dat"), new SavedGameState());
      Write(Path.Combine(args[1], "minion.dat"), new Minion[] { new Minion(), new Minion() });
      Write(Path.Combine(args[1], "spells.dat"), new Spell[] { new Spell(), new Spell() });
      return 0;
    }
    if (args.Length == 2 && args[0] == "specials") {
      var shared = "shared text";
      var twice = new Spell { spellName = shared, description = shared };
      Write(Path.Combine(args[1], "shared.dat"), new Spell[] { twice, twice, new Spell { spellName = shared }, null });
      var runs = new Minion[2 + 1 + 2 + 255 + 300 + 1];
      runs[0] = SomeMinion(0, "first");
      runs[2] = SomeMinion(2, "after one null");
      runs[5] = SomeMinion(5, "after two");
      runs[261] = SomeMinion(261, "after 255");
      Write(Path.Combine(args[1], "nullruns.dat"), runs);
      var m = SomeMinion(9, "nine");
      Write(Path.Combine(args[1], "lineup.dat"), new Lineup {
        weaknesses = new DamageType[] { DamageType.fire, DamageType.freeze, DamageType.none },
        rarities = new Rarity[] { Rarity.gigas },
        mixed = new object[] { 7, "seven", DamageType.poison, null, null, true, 2.5f, m },
        names = new string[] { "a", null, "a", shared, shared },
        slots = new Minion[] { m, null, m },
        empty = new int[0],
      });
      return 0;
    }
    Console.Error.WriteLine("usage: check.exe roundtrip IN OUT | fresh DIR | specials DIR");
    return 2;
  }
}

// A typed list: a permutation of 1..n, or a German message naming the first wrong entry.
import { test } from "node:test";
import assert from "node:assert/strict";
import { parseListText } from "../../page/js/listtext.js";

test("commas, spaces and line breaks separate the values, in any mix", () => {
  assert.deepEqual(parseListText(" 3,1 ,\n2\t4 ", 2, 200), { values: [3, 1, 2, 4] });
  assert.deepEqual(parseListText("2 1", 2, 200), { values: [2, 1] });
  const largest = Array.from({ length: 200 }, (_, at) => 200 - at);
  assert.deepEqual(parseListText(largest.join("\n"), 2, 200), { values: largest });
});

test("a wrong list is named by its first wrong entry", () => {
  const cases = [
    ["1 2 3 x 5 y", "Eintrag 4 („x“) ist keine ganze Zahl."],
    ["1, 2.5, 3", "Eintrag 2 („2.5“) ist keine ganze Zahl."],
    ["1 2 7 4 5 6 9 8 7 3", "Die 7 kommt zweimal vor (Eintrag 3 und 9)."],
    ["1 2 3 4 6", "Es fehlt die 5: eine Liste von 5 Werten enthält jede Zahl von 1 bis 5 genau einmal."],
    ["2 0 1", "Eintrag 2 (0) liegt nicht zwischen 1 und 200."],
    ["1 -3 2", "Eintrag 2 (-3) liegt nicht zwischen 1 und 200."],
    ["1 201 2", "Eintrag 2 (201) liegt nicht zwischen 1 und 200."],
    ["1", "Eine Liste braucht mindestens 2 Werte."],
    [" ,\n ", "Die Liste ist leer: bitte die Zahlen 1 bis n in beliebiger Reihenfolge eingeben, n von 2 bis 200."],
    [Array.from({ length: 201 }, (_, at) => at + 1).join(" "),
     "Eintrag 201 ist zu viel: eine Liste hat höchstens 200 Werte."],
    ["1 " + "x".repeat(40), "Eintrag 2 („xxxxxxxxxxxxxxxxxxx…“) ist keine ganze Zahl."],
  ];
  for (const [text, error] of cases)
    assert.deepEqual(parseListText(text, 2, 200), { error }, text);
});

// A list typed or pasted into the page: the numbers 1 to n once each, n within the
// catalogue's sizes, separated by commas, spaces or line breaks.

// An entry as the messages quote it: long ones cut short.
function quotedEntry(entry) {
  return "„" + (entry.length > 20 ? entry.slice(0, 19) + "…" : entry) + "“";
}

// {values} for a permutation of 1..n with minSize <= n <= maxSize, or {error} naming
// the first wrong entry in German.
export function parseListText(text, minSize, maxSize) {
  const entries = text.split(/[\s,]+/).filter(entry => entry !== "");
  if (entries.length === 0)
    return { error: "Die Liste ist leer: bitte die Zahlen 1 bis n in beliebiger Reihenfolge eingeben, n von " +
                    minSize + " bis " + maxSize + "." };
  const values = [];
  const seenAt = new Map();
  for (const [index, entry] of entries.entries()) {
    const number = index + 1;
    if (index === maxSize)
      return { error: "Eintrag " + number + " ist zu viel: eine Liste hat höchstens " + maxSize + " Werte." };
    if (!/^[+-]?\d+$/.test(entry))
      return { error: "Eintrag " + number + " (" + quotedEntry(entry) + ") ist keine ganze Zahl." };
    const value = Number(entry);
    if (value < 1 || value > maxSize)
      return { error: "Eintrag " + number + " (" + entry + ") liegt nicht zwischen 1 und " + maxSize + "." };
    if (seenAt.has(value))
      return { error: "Die " + value + " kommt zweimal vor (Eintrag " + seenAt.get(value) + " und " + number + ")." };
    seenAt.set(value, number);
    values.push(value);
  }
  if (values.length < minSize)
    return { error: "Eine Liste braucht mindestens " + minSize + " Werte." };
  // n distinct values from 1 to maxSize: any of 1..n missing stands in for one above n
  for (let value = 1; value <= values.length; ++value) {
    if (!seenAt.has(value))
      return { error: "Es fehlt die " + value + ": eine Liste von " + values.length + " Werten enthält jede Zahl von 1 bis " +
                      values.length + " genau einmal." };
  }
  return { values };
}

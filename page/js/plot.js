// Where the bars stand on a plot measured in device pixels.

// Each bar's left edge and width on a plot `width` device pixels wide, two numbers a bar:
// whole pixels, each bar as wide as the plot allows for all of them, the pixels left over
// split to both sides, and a gap between bars wide enough to have one. Where the plot is
// narrower than the list, neighbours share a pixel.
export function barColumns(width, count) {
  const columns = new Int32Array(2 * count);
  const barWidth = Math.floor(width / count);
  if (barWidth >= 1) {
    const left = Math.floor((width - barWidth * count) / 2);
    const gap = barWidth >= 4 ? Math.max(1, Math.floor(barWidth / 5)) : 0;
    for (let at = 0; at < count; ++at) {
      columns[2 * at] = left + at * barWidth;
      columns[2 * at + 1] = barWidth - gap;
    }
  } else {
    for (let at = 0; at < count; ++at) {
      columns[2 * at] = Math.floor(at * width / count);
      columns[2 * at + 1] = 1;
    }
  }
  return columns;
}

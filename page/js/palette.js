// The plot's colours, and the contrast between them as WCAG measures it: the marked
// pairs must stand out by at least 3:1 against the bars and against the background.
export const Palette = {
  background: "#f5f5f5",
  bar: "#14213d",
  done: "#2b6a1a",
  compared: "#0a8f9c",
  exchanged: "#d95f00",
};

// The relative luminance of a colour written #rrggbb.
export function relativeLuminance(hex) {
  const channel = shift => {
    const value = ((parseInt(hex.slice(1), 16) >> shift) & 0xff) / 255;
    return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

export function contrastRatio(a, b) {
  const [light, dark] = [relativeLuminance(a), relativeLuminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

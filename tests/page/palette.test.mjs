// The plot's colours: the marked pairs stand out from the bars and the background.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Palette, contrastRatio, relativeLuminance } from "../../page/js/palette.js";

test("the luminance and contrast follow WCAG's figures", () => {
  assert.equal(relativeLuminance("#ffffff"), 1);
  assert.equal(relativeLuminance("#000000"), 0);
  assert.equal(contrastRatio("#000000", "#ffffff"), 21);
  // WCAG's own example of a colour just passing 4.5:1 on white
  assert.ok(Math.abs(contrastRatio("#767676", "#ffffff") - 4.54) < 0.01);
});

test("each marked pair's colour differs by 3:1 from the bars and the background", () => {
  for (const mark of ["compared", "exchanged"]) {
    for (const against of ["bar", "background"])
      assert.ok(contrastRatio(Palette[mark], Palette[against]) >= 3, mark + " against " + against);
  }
  for (const bar of ["bar", "done"])
    assert.ok(contrastRatio(Palette[bar], Palette.background) >= 3, bar + " against the background");
});

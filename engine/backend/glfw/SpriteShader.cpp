/*
 * Holds the GLSL text for drawing sprites and hands it out as strings. The vertex shader passes
 * the packed material on to the fragment shader, which applies hue, ice and tint to the colour,
 * then adds shine and glow as light. Output is premultiplied by alpha, which lets normal and
 * additive sprites share one blend mode. FragmentSource builds two variants from one text, with or
 * without the glow code.
 */
#include "engine/backend/glfw/SpriteShader.h"

namespace engine {

namespace {
// The names must match the attributes declared in kVertex; the null ends the list, as no count
// goes with it.
const char* const kAttributes[] = {"aPosition", "aUv", "aColor", "aEffects", "aGlow", nullptr};

// The packed colour has red in its high byte, so little-endian memory holds a, b, g, r and wzyx
// puts them back: 0xFF000080 arrives as 80 00 00 FF and becomes red at half alpha. vShine grows
// with x + y, so the shine bands run diagonally.
const char* const kVertex = R"(
uniform vec4 uProjection;   // clip = position * xy + zw
uniform float uShineScale;  // bands per unit of position
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;      // bytes a, b, g, r of the packed colour
attribute vec4 aEffects;    // hue turns, frozen, shine, additive
attribute vec4 aGlow;       // glow colour / range, glow amount
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vEffects;
varying vec4 vGlow;
varying float vShine;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor.wzyx;
    vEffects = aEffects;
    vGlow = aGlow;
    vShine = (aPosition.x + aPosition.y) * uShineScale;
}
)";

// Hue is stored in 256ths but reaches the shader divided by 255, hence the 255/256 factor: byte 85
// means 85/256 of a turn. Shine and glow are added after the tint, so night does not darken them.
// The shine band rises until p = 0.05, holds to 0.07 and is gone at 0.14. Glow takes the highest
// minus the lowest alpha of nine samples: zero where alpha is even, strong at the outline. The
// 0.7071 keeps diagonal samples at the same distance as straight ones.
const char* const kFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;          // the night look; additive items skip it
uniform vec2 uTexel;         // one texel in texture coordinates
uniform float uShinePhase;   // 0..1, where the bands are now
uniform float uGlowRange;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vEffects;
varying vec4 vGlow;
varying float vShine;

// Rotation of the colour cube around its grey diagonal: red turns to green at 120 degrees, to
// blue at 240, and greys stay as they are.
vec3 RotateHue(vec3 c, float turns) {
    float a = turns * 6.2831853;
    float k = cos(a);
    float s = sin(a) * 0.57735027;
    float t = (1.0 - k) / 3.0;
    mat3 m = mat3(k + t, t + s, t - s,   // where red goes
                  t - s, k + t, t + s,   // green
                  t + s, t - s, k + t);  // blue
    return clamp(m * c, 0.0, 1.0);
}

void main() {
    vec4 tex = texture2D(uTexture, vUv);
    vec4 c = tex * vColor;
    // The effects act on the sprite's own colours (texture times its colour), before the night.
    if (vEffects.x > 0.0) c.rgb = RotateHue(c.rgb, vEffects.x * (255.0 / 256.0));
    if (vEffects.y > 0.0) {
        float light = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        vec3 ice = min(vec3(0.62, 0.86, 1.0) * (0.45 + 0.75 * light), vec3(1.0));
        c.rgb = mix(c.rgb, ice, vEffects.y);
    }
    c *= mix(uTint, vec4(1.0), vEffects.w);
    vec3 lit = c.rgb * c.a;  // premultiplied from here on
    if (vEffects.z > 0.0) {
        float p = fract(vShine - uShinePhase);
        float band = smoothstep(0.0, 0.05, p) * (1.0 - smoothstep(0.07, 0.14, p));
        lit += vec3(0.8) * (band * vEffects.z * c.a);
    }
#ifdef GLOW
    if (vGlow.a > 0.0) {
        vec2 d = uTexel * GLOW_REACH;
        float hi = tex.a;
        float lo = tex.a;
        float n;
        n = texture2D(uTexture, vUv + vec2(d.x, 0.0)).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv - vec2(d.x, 0.0)).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv + vec2(0.0, d.y)).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv - vec2(0.0, d.y)).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv + d * 0.7071).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv - d * 0.7071).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv + vec2(d.x, -d.y) * 0.7071).a; hi = max(hi, n); lo = min(lo, n);
        n = texture2D(uTexture, vUv + vec2(-d.x, d.y) * 0.7071).a; hi = max(hi, n); lo = min(lo, n);
        float edge = hi - lo;
        lit += min(vGlow.rgb * uGlowRange * (edge * vGlow.a * vColor.a), vec3(1.0));
    }
#endif
    // Additive items leave the alpha at 0: with premultiplied blending they add to what is below.
    gl_FragColor = vec4(min(lit, vec3(1.0)), c.a * (1.0 - vEffects.w));
}
)";
}  // namespace

const char* const* SpriteShader::Attributes() { return kAttributes; }
const char* SpriteShader::VertexSource() { return kVertex; }

// The defines go in front because the preprocessor must see them before the #ifdef. std::to_string
// writes 2.5 as 2.500000, which GLSL reads as a float. Without GLOW the eight extra texture reads
// are not compiled in.
std::string SpriteShader::FragmentSource(bool glow) {
    if (!glow) return kFragment;
    return "#define GLOW\n#define GLOW_REACH " + std::to_string(kGlowReachTexels) + "\n" + kFragment;
}

}  // namespace engine

VARYING vec2 fromCenter;

void MAIN()
{
    float radius = length(fromCenter);
    float glow = 0.42 * (1.0 - smoothstep(0.15, 1.0, radius));
    float line = 0.45 * (1.0 - smoothstep(0.0, 1.5 * fwidth(radius), abs(radius - 0.66) - 0.001));
    FRAGCOLOR = mix(vec4(light, 1.0) * glow, vec4(ring, 1.0), line);
}

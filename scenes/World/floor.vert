VARYING vec2 fromCenter;

void MAIN()
{
    fromCenter = UV0 * 2.0 - 1.0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}

// Depth alone, into the sun's shadow map.
void main() {}

// Lets a layer that consists of headers alone be a library like the others.

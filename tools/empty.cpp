// Keeps a layer a valid library while its folders are still empty.

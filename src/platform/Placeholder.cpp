namespace zen {}

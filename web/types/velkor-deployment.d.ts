// The deployment settings file chosen at build time (see next.config.js).
declare module 'velkor-deployment' {
  const settings: unknown
  export default settings
}

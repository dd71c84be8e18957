declare module 'toformat' {
  export default function toFormat<T>(ctor: T): T
}
